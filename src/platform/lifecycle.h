#pragma once

#include "platform/component.h"

/// Delivers the components' callbacks. It lists only live components, so that a frame's cost follows what is
/// active and not what exists. For the engine's own use.
class Lifecycle {
 public:
  /// Creates, enables or disables the component, whichever its flags and its object's now call for.
  static void Synchronize(Component& component);
  static void NotifyDestroyed(Component& component);

  static void StartNewComponents();
  static void Update() { RunStep(Component::kUpdate, &Component::OnUpdate); }
  static void Animate() { RunStep(Component::kAnimate, &Component::OnAnimate); }
  static void LateUpdate() { RunStep(Component::kLateUpdate, &Component::OnLateUpdate); }

  static void NotifyFocus(bool hasFocus);
  static void NotifyPause(bool isPaused);

 private:
  static void Enable(Component& component);
  static void Disable(Component& component);
  static void JoinSteps(Component& component);
  static void RunStep(Component::Step step, void (Component::*callback)());
};
