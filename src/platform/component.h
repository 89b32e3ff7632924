#pragma once

#include <array>
#include <cstddef>

#include "platform/event.h"
#include "platform/ref.h"
#include "platform/routine.h"

class SceneObject;

/// One job of a scene object. A component is live while it is enabled and its object is active in the
/// hierarchy; only then is it updated and do its routines run.
class Component : public Tracked {
 public:
  Component();
  virtual ~Component();

  /// All components of the process, for finding leaks.
  static int Count();

  SceneObject& Object() const { return *object; }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsLive() const { return live; }

  /// Runs the routine's first step at once. It ends early when this component stops being live, and is not
  /// started, with a warning, on one that is not.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Timed calls run in game time and, unlike routines, go on while the component is switched off.
  RoutineHandle ScheduleCall(float delay, Action action);
  RoutineHandle ScheduleRepeatingCall(float delay, float period, Action action);
  void CancelScheduledCalls();

 protected:
  /// Listens with a method of this component, or a lambda, until it is next disabled. Call it in `OnEnable`.
  template <class... Args, class Self, class Result, class... Parameters>
  ListenerId ListenWhileEnabled(Event<Args...>& event, Result (Self::*method)(Parameters...)) {
    return event.AddListener(static_cast<Self*>(this), method, &liveSpan);
  }
  template <class... Args, class Self, class Result, class... Parameters>
  ListenerId ListenWhileEnabled(Event<Args...>& event, Result (Self::*method)(Parameters...) const) {
    return event.AddListener(static_cast<Self*>(this), method, &liveSpan);
  }
  template <class... Args, class Function>
  ListenerId ListenWhileEnabled(Event<Args...>& event, Function function) {
    return event.AddListener(this, std::move(function), &liveSpan);
  }

 private:
  friend class Lifecycle;
  friend class SceneObject;

  /// Once, when the object is first active in the hierarchy. The whole tree is built and wired by then.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only after `OnCreate`. The rest of the tree that goes with this object still exists.
  virtual void OnDestroy() {}
  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnPause(bool /*isPaused*/) {}

  // The steps of a frame, in their order. A component that does not override one is not asked again.
  enum Step { kUpdate, kAnimate, kLateUpdate, kStepCount };
  virtual void OnUpdate() { steps[kUpdate].wanted = false; }
  /// For the platform's own moving parts: after the routines, before `OnLateUpdate`.
  virtual void OnAnimate() { steps[kAnimate].wanted = false; }
  virtual void OnLateUpdate() { steps[kLateUpdate].wanted = false; }

  struct StepSlot {
    bool wanted = true;
    int index = -1;  // in the step's list
  };

  SceneObject* object = nullptr;
  Tracked liveSpan;  // expires whenever the component stops being live
  std::array<StepSlot, kStepCount> steps;
  bool enabled = true;
  bool created = false;
  bool started = false;
  bool live = false;
  bool hasRoutines = false;
  bool hasTimedCalls = false;
};
