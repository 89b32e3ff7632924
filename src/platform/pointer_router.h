#pragma once

#include "platform/pointer_target.h"
#include "platform/scene_object.h"

/// Turns the finger's downs, moves and ups into the callbacks of the `PointerTarget`s under it.
class PointerRouter {
 public:
  /// The topmost object that takes or blocks taps at a point of the screen.
  static SceneObject* HitTest(Vec2 position);
  /// The objects to which a press and a drag that begin at that point would go.
  static SceneObject* PressTargetAt(Vec2 position);
  static SceneObject* DragTargetAt(Vec2 position);

  void Down(Vec2 position);
  void Move(Vec2 position);
  void Up(Vec2 position);
  static void Wheel(Vec2 position, float notches);

  bool IsHeld() const { return held; }
  Vec2 Position() const { return event.position; }

 private:
  void BeginDrag();
  void Send(const Ref<SceneObject>& object, void (PointerTarget::*callback)(const PointerEvent&)) const;

  PointerEvent event;
  Ref<SceneObject> pressed;
  Ref<SceneObject> dragged;
  Ref<SceneObject> pointedAt;
  bool held = false;
  bool dragging = false;
};
