/*
 * Ties routines and timed calls to the component that starts them. Each kind forms a scheduler
 * group named by the address of its flag, so one can be stopped without the other. Switching a
 * component on or off here only stores the wish; `Lifecycle` acts on it.
 */
#include "platform/component.h"

#include <optional>

#include "platform/frame_clock.h"
#include "platform/lifecycle.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/scheduler.h"

namespace {

Routine TimedCall(float delay, std::optional<float> period, Action action) {
  double due = FrameClock::Time() + delay;
  while (true) {
    co_await Seconds{static_cast<float>(due - FrameClock::Time())};
    Guarded(action);
    if (!period) co_return;
    // With a period of 1, a call due at 5 that runs at 5.2 is next due at 6, but one that runs at
    // 7.5 is next due at 7.5.
    due = std::max(due + *period, FrameClock::Time());  // keeps the beat, and never catches up in a burst
  }
}

int componentCount = 0;

}  // namespace

Component::Component() { ++componentCount; }

Component::~Component() {
  // Both groups must end before the flags whose addresses name them are gone.
  StopAllRoutines();
  CancelScheduledCalls();
  --componentCount;
}

int Component::Count() { return componentCount; }

void Component::SetEnabled(bool value) {
  enabled = value;
  Lifecycle::Synchronize(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Not `live`: a parent that has just been activated may call a child before the child's turn has come.
  if (!enabled || !object->ActiveInHierarchy()) {
    Log::Warning("A routine was not started, because " + object->Path() + " is switched off");
    return {};
  }
  hasRoutines = true;
  return Scheduler::Start(std::move(routine), &hasRoutines);
}

void Component::StopAllRoutines() {
  // The flag's value spares the scheduler a call when no routine was started since the last stop.
  if (std::exchange(hasRoutines, false)) Scheduler::StopGroup(&hasRoutines);
}

RoutineHandle Component::ScheduleCall(float delay, Action action) {
  hasTimedCalls = true;
  return Scheduler::Start(TimedCall(delay, std::nullopt, std::move(action)), &hasTimedCalls);
}

RoutineHandle Component::ScheduleRepeatingCall(float delay, float period, Action action) {
  hasTimedCalls = true;
  return Scheduler::Start(TimedCall(delay, period, std::move(action)), &hasTimedCalls);
}

void Component::CancelScheduledCalls() {
  if (std::exchange(hasTimedCalls, false)) Scheduler::StopGroup(&hasTimedCalls);
}
