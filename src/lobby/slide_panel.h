#pragma once

#include "platform/pointer_target.h"
#include "platform/scene_object.h"

/// The panel on which the side menu and the settings slide in, and can be dragged out again.
class SlidePanel : public PointerTarget {
 public:
  enum class SnapType { Open, Close };

  /// From when a panel begins to open until it begins to close.
  static inline bool IsActive = false;

  bool rightToLeft = false;
  SceneObject* fader = nullptr;
  SceneObject* menu = nullptr;
  /// Open at half its width; closed at 0, or at its whole width for a panel from the right.
  SceneObject* contentHolder = nullptr;
  SceneObject* closeButton = nullptr;
  float ratio = 0.5f;  ///< The close button's offset, as a share of the menu's width.
  Event<> OnClosed;

  void Show() { SnapMenu(SnapType::Open); }
  void Hide();
  void SnapMenu(SnapType type);
  void ChangeSizeForLargeScreen();

  bool TakesDrags() const override { return true; }

 private:
  void OnDestroy() override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  /// How far the finger has gone towards the panel's side, in pixels.
  float ClosingDistance(const PointerEvent& event) const;
  float Side() const { return rightToLeft ? 1 : -1; }
  void EndSnap(bool opened);

  bool isOpen = false;
  bool isClosing = false;
  bool largeScreenChecked = false;
};
