#pragma once

#include "platform/pointer_target.h"

/// Raises `onClick` when its object is tapped. The driver knows it by its object's name.
class Button : public PointerTarget {
 public:
  enum class Look { Normal, Pressed, Disabled };

  Event<> onClick;
  /// For whoever draws the button. Also raised each time it is enabled.
  Event<Look> onLookChanged;

  bool TakesPresses() const override { return true; }
  bool Interactable() const override { return interactable; }
  void SetInteractable(bool value);
  Look CurrentLook() const;

 private:
  void OnEnable() override;
  void OnPointerDown(const PointerEvent&) override { Set(pressed, true); }
  void OnPointerUp(const PointerEvent&) override { Set(pressed, false); }
  void OnTap(const PointerEvent&) override;
  void Set(bool& flag, bool value);

  bool interactable = true;
  bool pressed = false;
};
