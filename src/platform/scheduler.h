#pragma once

#include <cstddef>

#include "platform/routine.h"

/// Resumes the started routines when their waits are over, in the order in which they were started.
/// Game code reaches it through `Component::StartRoutine`.
class Scheduler {
 public:
  /// Runs the first step at once. `group` names the routines that `StopGroup` stops together.
  static RoutineHandle Start(Routine routine, const void* group);
  static void StopGroup(const void* group);

  static void ResumeDue();
  static void ResumeAtEndOfFrame();
  static std::size_t RunningCount();
};
