#pragma once

#include "platform/component.h"

/// The host of routines that outlive their scene or are started from static code. Such a routine must not
/// follow a plain pointer to a component.
class RoutineHelper : public Component {
 public:
  static inline Ref<RoutineHelper> instance;

  /// Makes a host if no scene has supplied one.
  static RoutineHandle StartGlobalRoutine(Routine toStart);
  static void StopGlobalRoutine(RoutineHandle toStop) { toStop.Stop(); }

 private:
  void OnCreate() override;
};
