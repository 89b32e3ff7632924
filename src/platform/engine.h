#pragma once

#include "platform/event.h"

class Painter;

/// The frame loop. It needs no window: whoever holds it feeds `Input` and advances the clock. One exists at a
/// time, and it starts out with a `SimulatedDevice`, a `MemorySecureStore` and settings in memory.
class Engine {
 public:
  /// Raised when the engine is about to destroy the scenes and commit the settings for the last time.
  static inline Event<> OnQuit;
  /// Raised by `IdleWhileAway`, for the services that go on without frames.
  static inline Event<> OnIdleWhileAway;

  Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// Runs one frame that took `seconds`, and paints it if a painter is given. Game time advances by a third
  /// of a second at most, so that a stall does not skip what the player should see.
  void RunFrame(double seconds, Painter* painter = nullptr);

  /// Reports the focus alone, as at launch.
  void SetFocus(bool hasFocus);
  /// Leaves the app (focus lost, then paused) or returns to it (resumed, then focus gained). No frames run
  /// in between.
  void SetAway(bool away);
  /// To be called now and then while the app is away.
  void IdleWhileAway();
};
