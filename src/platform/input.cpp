/*
 * Collects the player's events as they are pushed and hands them out together once a frame, to the
 * pointer router, the keyboard or the listeners for the back key. The key flags describe only the
 * latest dispatch, which clears them before it handles its events.
 */
#include "platform/input.h"

#include <vector>

#include "platform/keyboard.h"
#include "platform/log.h"
#include "platform/pointer_router.h"

namespace {

struct FrameKeys {
  bool pointerPressed = false;
  bool back = false;
  bool enter = false;
};

std::vector<InputEvent> queue;
PointerRouter pointer;
FrameKeys keys;

void Handle(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::PointerDown: keys.pointerPressed = true; return pointer.Down(event.position);
    case Kind::PointerMove: return pointer.Move(event.position);
    case Kind::PointerUp: return pointer.Up(event.position);
    case Kind::Wheel: return PointerRouter::Wheel(event.position, event.notches);
    case Kind::Back:
      if (Keyboard::Current()) return Keyboard::Close(KeyboardSession::Status::Canceled);
      // Read before the listeners run, so that one which unsubscribes while handling this press
      // does not pass it on to the game as well.
      keys.back = Input::OnSystemBack.ListenerCount() == 0;
      return Input::OnSystemBack.Invoke();
    case Kind::Enter: keys.enter = true; return Keyboard::Close(KeyboardSession::Status::Done);
    case Kind::Backspace: return Keyboard::Backspace();
    case Kind::Text: return Keyboard::Type(event.text);
  }
}

}  // namespace

Vec2 Input::PointerPosition() { return pointer.Position(); }

bool Input::PointerHeld() { return pointer.IsHeld(); }

bool Input::PointerPressedThisFrame() { return keys.pointerPressed; }

bool Input::BackHeld() { return keys.back; }

bool Input::EnterHeld() { return keys.enter; }

void Input::Push(InputEvent event) { queue.push_back(std::move(event)); }

void Input::Dispatch() {
  keys = {};
  // The queue is emptied first, so an event pushed by a handler waits for the next dispatch. Each
  // event is guarded separately, so an exception from one does not drop the rest.
  for (const InputEvent& event : std::exchange(queue, {})) Guarded([&] { Handle(event); });
}

void Input::Reset() {
  // Closing runs listeners, so it comes first: whatever they push is cleared below.
  Keyboard::Close(KeyboardSession::Status::LostFocus);
  queue.clear();
  pointer = {};
  keys = {};
}
