/*
 * Finds what lies under a point and carries one press from Down to Up. Down picks the object for
 * the press and the one for a possible drag, each by climbing from the topmost hit; Move follows
 * the object under the pointer and decides when the drag begins; Up first moves to the final
 * position, then closes the gesture. The three objects are held as weak references, so one that is
 * destroyed midway simply gets no more callbacks.
 */
#include "platform/pointer_router.h"

#include <algorithm>

#include "platform/canvas.h"
#include "platform/log.h"
#include "platform/painter.h"

namespace {

constexpr float kDragThreshold = 10;  // pixels

// Collected afresh for each use, so a component that is no longer live drops out between two
// callbacks.
std::vector<PointerTarget*> TargetsOf(const SceneObject* object) {
  std::vector<PointerTarget*> targets;
  if (!object) return targets;
  for (const auto& component : object->Components()) {
    auto* target = dynamic_cast<PointerTarget*>(component.get());
    if (target && target->IsLive()) targets.push_back(target);
  }
  return targets;
}

/// The nearest object, from `object` up, with a target of which `takes` holds.
SceneObject* NearestTaker(SceneObject* object, bool (PointerTarget::*takes)() const) {
  while (object && std::ranges::none_of(TargetsOf(object), takes)) object = object->Parent();
  return object;
}

// Unlike a press or drag target, this is the nearest object with a live target of whatever kind.
SceneObject* PointedAt(Vec2 position) {
  SceneObject* object = PointerRouter::HitTest(position);
  while (object && TargetsOf(object).empty()) object = object->Parent();
  return object;
}

}  // namespace

SceneObject* PointerRouter::HitTest(Vec2 position) {
  SceneObject* topmost = nullptr;
  // A later hit replaces an earlier one, so the last visited object that contains the point wins.
  Canvas::VisitAll([&](SceneObject& object, const Placement& placement) {
    if (!placement.clip.Contains(position)) return false;
    // The point is mapped back into the object's space, so turned and scaled rectangles are tested
    // exactly.
    if (placement.rect.Contains(placement.toScreen.Inverse().Map(position)) &&
        (object.blocksTaps || !TargetsOf(&object).empty())) {
      topmost = &object;
    }
    return true;
  });
  return topmost;
}

SceneObject* PointerRouter::PressTargetAt(Vec2 position) {
  return NearestTaker(HitTest(position), &PointerTarget::TakesPresses);
}

SceneObject* PointerRouter::DragTargetAt(Vec2 position) {
  return NearestTaker(HitTest(position), &PointerTarget::TakesDrags);
}

void PointerRouter::Down(Vec2 position) {
  // A second press without a release ends the first one where the pointer last was, so that its up
  // and leave callbacks still come.
  if (held) Up(event.position);
  held = true;
  event = {position, position};
  pressed = PressTargetAt(position);
  dragged = DragTargetAt(position);
  pointedAt = PointedAt(position);
  Send(pressed, &PointerTarget::OnPointerDown);
}

void PointerRouter::Move(Vec2 position) {
  // The position is recorded even when nothing is held, but callbacks need a held pointer that has
  // really moved.
  if (std::exchange(event.position, position) == position || !held) return;

  // Sliding off the object begins its drag however short the way, so that it is never left before that.
  const Ref<SceneObject> next = PointedAt(position);
  // Counts only when the pointer was on the drag's own object. Leaving a button inside a draggable
  // list still waits for the threshold: 6 pixels across and 8 up make a distance of 10, which is
  // enough.
  const bool slidOff = dragged == pointedAt && next != pointedAt;
  if (!dragging && dragged && (slidOff || Distance(position, event.pressPosition) >= kDragThreshold))
    BeginDrag();
  // The move that begins a drag also sends its first OnDrag.
  if (dragging) Send(dragged, &PointerTarget::OnDrag);

  if (next == pointedAt) return;
  Send(std::exchange(pointedAt, next), &PointerTarget::OnPointerLeave);
  Send(pointedAt, &PointerTarget::OnPointerEnter);
}

void PointerRouter::BeginDrag() {
  dragging = true;
  // Clearing the press is what prevents a later tap. An object that takes both keeps its press,
  // and can still be tapped on release.
  if (pressed != dragged) Send(std::exchange(pressed, nullptr), &PointerTarget::OnPointerUp);
  Send(dragged, &PointerTarget::OnBeginDrag);
}

void PointerRouter::Up(Vec2 position) {
  Move(position);
  if (!std::exchange(held, false)) return;
  // Decided before OnPointerUp, whose listeners may change what lies under the pointer.
  const bool isTap = pressed && pressed == PressTargetAt(position);
  Send(pressed, &PointerTarget::OnPointerUp);
  if (isTap) Send(pressed, &PointerTarget::OnTap);
  if (std::exchange(dragging, false)) Send(dragged, &PointerTarget::OnEndDrag);
  Send(pointedAt, &PointerTarget::OnPointerLeave);
  pressed = dragged = pointedAt = nullptr;
}

void PointerRouter::Wheel(Vec2 position, float notches) {
  for (PointerTarget* target : TargetsOf(DragTargetAt(position))) target->OnWheel(notches);
}

void PointerRouter::Send(const Ref<SceneObject>& object,
                         void (PointerTarget::*callback)(const PointerEvent&)) const {
  for (PointerTarget* target : TargetsOf(object.Get())) Guarded([&] { (target->*callback)(event); });
}
