#pragma once

#include <string>

#include "platform/event.h"
#include "platform/geometry.h"

/// One thing that the player did. Positions are in pixels from the screen's lower left corner.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Back, Enter, Backspace, Text };

  Kind kind;
  Vec2 position;
  float notches = 0;  ///< Of the wheel; positive away from the player.
  std::string text;   ///< Typed or pasted, as UTF-8.
};

/// The state of the finger and the keys in this frame. The mouse is the one finger.
class Input {
 public:
  /// For the device's own dialogues: while it has a listener, the back key goes there and not to the game.
  static inline Event<> OnSystemBack;

  static Vec2 PointerPosition();
  static bool PointerHeld();
  static bool PointerPressedThisFrame();
  static int TouchCount() { return PointerHeld() ? 1 : 0; }

  /// A press holds its key for one frame. While the keyboard is open, the back key only cancels that.
  static bool BackHeld();
  static bool EnterHeld();

  /// For the host: queues an event for the beginning of the next frame.
  static void Push(InputEvent event);

 private:
  friend class Engine;

  static void Dispatch();
  static void Reset();
};
