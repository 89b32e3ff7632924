/*
 * Moves the content's anchored position along each axis, inside the range that Limits works out
 * afresh. A drag places the content straight from the pointer, while the late update measures the
 * speed of that motion. Once the drag ends, the late update calls Coast instead, which spends the
 * speed and draws content that lies beyond an end back to it.
 */
#include "platform/scroll_area.h"

#include "platform/frame_clock.h"
#include "platform/scene_object.h"

namespace {

constexpr float kSpeedKeptPerSecond = 0.135f;
constexpr float kSpringRate = 14;  // a second
constexpr float kRestingSpeed = 4;
constexpr float kWheelStep = 110;

/// How far the content follows a pull beyond its end: ever less, and never by the whole view.
float Resisted(float pull, float viewSize) {
  // In a view of 500, a pull of 100 moves the content about 50, and a pull of 1000 about 262.
  return std::copysign(viewSize * (1 - 1 / (std::abs(pull) * 0.55f / viewSize + 1)), pull);
}

}  // namespace

ScrollArea::Range ScrollArea::Limits(Axis axis) const {
  const Rect view = Object().LocalRect();
  const Rect own = content->LocalRect();
  const float scale = content->scale[axis];
  const float contentStart = content->LocalPosition()[axis] + own.min[axis] * scale;
  const float flushWithStart = content->AnchoredPosition()[axis] + view.min[axis] - contentStart;
  const float excess = own.Size()[axis] * scale - view.Size()[axis];
  // Content 300 longer than the view, and flush with its start at 0, may lie from -300 to 0.
  if (excess > 0) return {flushWithStart - excess, flushWithStart};

  // Content that fits has a single place, and its pivot shares out the gap: with 100 to spare and
  // a pivot of 0.5, 50 stays free at the start.
  const float resting = flushWithStart - excess * content->Layout().pivot[axis];
  return {resting, resting};
}

Vec2 ScrollArea::NormalizedPosition() const {
  Vec2 normalized;
  for (const Axis axis : {Axis::X, Axis::Y}) {
    const auto [min, max] = Limits(axis);
    if (max > min) normalized[axis] = (max - content->AnchoredPosition()[axis]) / (max - min);
  }
  return normalized;
}

void ScrollArea::SetNormalizedPosition(Axis axis, float position) {
  const auto [min, max] = Limits(axis);
  MoveContent(axis, Lerp(max, min, position));
  velocity[axis] = 0;
}

void ScrollArea::MoveContent(Axis axis, float position) {
  Vec2 moved = content->AnchoredPosition();
  moved[axis] = position;
  content->SetAnchoredPosition(moved);
}

void ScrollArea::OnDisable() {
  dragging = false;
  StopMovement();
}

void ScrollArea::OnBeginDrag(const PointerEvent& event) {
  dragging = true;
  lastPosition = content->AnchoredPosition();
  // Taken from where the pointer was pressed, so the first OnDrag also covers the travel made
  // since then.
  dragOffset = lastPosition - Object().LocalToWorld().Inverse().Map(event.pressPosition);
  StopMovement();
}

void ScrollArea::OnDrag(const PointerEvent& event) {
  if (!dragging) return;
  const Vec2 wanted = Object().LocalToWorld().Inverse().Map(event.position) + dragOffset;
  for (const Axis axis : {Axis::X, Axis::Y}) {
    if (!Scrolls(axis)) continue;
    const auto [min, max] = Limits(axis);
    const float inside = std::clamp(wanted[axis], min, max);
    MoveContent(axis, inside + Resisted(wanted[axis] - inside, Object().Size()[axis]));
  }
}

void ScrollArea::OnWheel(float notches) {
  if (dragging || !inertia || (!vertical && !horizontal)) return;
  // An area that scrolls both ways gives the wheel to the vertical axis.
  const Axis axis = vertical ? Axis::Y : Axis::X;
  const auto [min, max] = Limits(axis);
  const float step = notches * (vertical ? -kWheelStep : kWheelStep);
  MoveContent(axis, std::clamp(content->AnchoredPosition()[axis] + step, min, max));
  StopMovement();
}

void ScrollArea::OnLateUpdate() {
  const float seconds = FrameClock::RealDeltaTime();
  if (seconds <= 0) return;
  if (dragging) {
    const Vec2 moved = content->AnchoredPosition() - std::exchange(lastPosition, content->AnchoredPosition());
    // At 60 frames a second a third of the new speed is blended in, which evens out jitter; a
    // frame of 0.05 seconds or more takes it whole.
    if (inertia) velocity = Lerp(velocity, moved / seconds, std::min(seconds * 20, 1.0f));
    return;
  }
  for (const Axis axis : {Axis::X, Axis::Y}) {
    if (Scrolls(axis)) Coast(axis, seconds);
  }
}

void ScrollArea::Coast(Axis axis, float seconds) {
  const auto [min, max] = Limits(axis);
  const float position = content->AnchoredPosition()[axis] + velocity[axis] * seconds;
  const float inside = std::clamp(position, min, max);
  const float spring = std::exp(-kSpringRate * seconds);
  const float beyond = (position - inside) * spring;

  // The powers of the frame's seconds keep the slowdown independent of the frame rate.
  velocity[axis] *= position == inside ? std::pow(kSpeedKeptPerSecond, seconds) : spring * spring;
  if (std::abs(velocity[axis]) < kRestingSpeed) velocity[axis] = 0;
  MoveContent(axis, std::abs(beyond) < 0.1f ? inside : inside + beyond);
}
