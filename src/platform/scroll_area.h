#pragma once

#include "platform/pointer_target.h"

/// Lets the player drag `content` within this object's rectangle; it coasts on, and springs back from beyond
/// its ends. Code may place the content directly, and switch the area off with `SetEnabled`.
class ScrollArea : public PointerTarget {
 public:
  SceneObject* content = nullptr;  ///< A child of this object.
  bool horizontal = false;
  bool vertical = false;
  bool inertia = true;  ///< An area without it is paged by its owner, and ignores the wheel.

  /// Along each axis, 0 when the content's left or bottom end is in view and 1 for the other end.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Axis axis, float position);
  void StopMovement() { velocity = {}; }

  bool TakesDrags() const override { return true; }

 private:
  struct Range {
    float min;
    float max;
  };

  void OnDisable() override;
  void OnLateUpdate() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging = false; }
  void OnWheel(float notches) override;

  bool Scrolls(Axis axis) const { return axis == Axis::X ? horizontal : vertical; }
  /// The anchored positions at which the content leaves no gap.
  Range Limits(Axis axis) const;
  void Coast(Axis axis, float seconds);
  void MoveContent(Axis axis, float position);

  Vec2 velocity;
  Vec2 dragOffset;  // from the pointer to the content's anchored position
  Vec2 lastPosition;
  bool dragging = false;
};
