#pragma once

#include "platform/event.h"

/// The way in for answers from the backend and the services.
class MainThread {
 public:
  /// Raised once a frame, before the posted calls run, for services that poll.
  static inline Event<> OnPump;

  /// Runs `action` in the next frame, after the input and in the order posted, unless its owner is gone by
  /// then. May be called from any thread.
  static void Post(Owner owner, Action action);

 private:
  friend class Engine;

  /// Settles what this frame delivers, before its input can ask for anything.
  static void Collect();
  static void Deliver();
  static void Reset();
};
