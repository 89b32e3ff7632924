#pragma once

#include "platform/component.h"
#include "platform/geometry.h"

/// Positions are in pixels from the screen's lower left corner.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
};

/// A component that takes pointer input in its object's rectangle. What is on top is hit; a press and a drag
/// each go to the nearest object, from that one up, with a target that takes them.
class PointerTarget : public Component {
 public:
  virtual bool TakesPresses() const { return false; }
  virtual bool TakesDrags() const { return false; }
  /// Whether it would act on input now. One that would not still keeps the input from what lies below.
  virtual bool Interactable() const { return true; }

  // A release comes as up, tap, end of the drag, leave.
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Also when another object takes the press over as a drag; no tap follows then.
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnTap(const PointerEvent&) {}
  /// The held pointer has moved onto the object. A press that begins on it is no entering.
  virtual void OnPointerEnter(const PointerEvent&) {}
  /// The held pointer has moved off the object, or was lifted from it.
  virtual void OnPointerLeave(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// Goes to the object that would take a drag.
  virtual void OnWheel(float /*notches*/) {}
};

/// Offers an object's pointer input as events. It takes the presses or drags that someone listens to.
class PointerTrigger : public PointerTarget {
 public:
  Event<PointerEvent> onDown;
  Event<PointerEvent> onUp;
  Event<PointerEvent> onTap;
  Event<PointerEvent> onEnter;
  Event<PointerEvent> onLeave;
  Event<PointerEvent> onBeginDrag;
  Event<PointerEvent> onDrag;
  Event<PointerEvent> onEndDrag;

  bool TakesPresses() const override {
    return onDown.ListenerCount() + onUp.ListenerCount() + onTap.ListenerCount() > 0;
  }
  bool TakesDrags() const override {
    return onBeginDrag.ListenerCount() + onDrag.ListenerCount() + onEndDrag.ListenerCount() > 0;
  }

 private:
  void OnPointerDown(const PointerEvent& event) override { onDown.Invoke(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp.Invoke(event); }
  void OnTap(const PointerEvent& event) override { onTap.Invoke(event); }
  void OnPointerEnter(const PointerEvent& event) override { onEnter.Invoke(event); }
  void OnPointerLeave(const PointerEvent& event) override { onLeave.Invoke(event); }
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Invoke(event); }
  void OnDrag(const PointerEvent& event) override { onDrag.Invoke(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag.Invoke(event); }
};
