/*
 * Runs routines on one shared host component, created under the persistent scene on first use
 * unless a scene already supplied one.
 */
#include "foundation/routine_helper.h"

#include "platform/scene_manager.h"

RoutineHandle RoutineHelper::StartGlobalRoutine(Routine toStart) {
  if (!instance) instance = &SceneManager::Persistent().AddChild("RoutineHelperHolder").Add<RoutineHelper>();
  return instance->StartRoutine(std::move(toStart));
}

void RoutineHelper::OnCreate() {
  if (instance) return;
  instance = this;
  Object().KeepAcrossScenes();
}
