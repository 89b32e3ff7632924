/*
 * Checks a press against the object's world bounds on every update and raises the event when it
 * lies outside.
 */
#include "livekeno/chat/touch_tracker.h"

#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/scene_object.h"

bool TouchTracker::IsClickInChat(float x, float y) const {
  const Rect bounds = Object().WorldBounds();
  return x > bounds.min.x && x < bounds.max.x && y > bounds.min.y && y < bounds.max.y;
}

void TouchTracker::OnUpdate() {
  const bool isCovered = skipTracking || Keyboard::Current();
  // The exchange comes first so that the flag is renewed each time, whichever test then returns.
  if (std::exchange(wasCovered, isCovered) || isCovered || !Input::PointerPressedThisFrame()) return;
  const Vec2 press = Input::PointerPosition();
  if (!IsClickInChat(press.x, press.y)) OnTouchOutOfRect.Invoke();
}
