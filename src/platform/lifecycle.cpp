/*
 * Moves components through creation, enabling, start, the frame steps, disabling and destruction,
 * and calls them back at each change. Synchronize compares a component's flags with its object's
 * and makes the change that is due. A newly enabled component waits in `unstarted` until
 * StartNewComponents runs, and only then joins the step lists. Each component remembers its index
 * in these lists, so leaving one needs no search.
 */
#include "platform/lifecycle.h"

#include <vector>

#include "platform/log.h"
#include "platform/scene_manager.h"

namespace {

/// A component that leaves a list leaves a gap, which the list's next run closes.
std::array<std::vector<Component*>, 3> stepLists;
// Weak references, since a component may be destroyed before its start; its entry then reads as
// null.
std::vector<Ref<Component>> unstarted;

void CollectLive(const SceneObject& object, std::vector<Ref<Component>>& found) {
  if (!object.ActiveSelf()) return;
  for (const auto& component : object.Components()) found.emplace_back(component.get());
  for (const SceneObject* child : object.Children()) CollectLive(*child, found);
}

void NotifyLive(void (Component::*callback)(bool), bool argument) {
  // Collected before any callback runs, because callbacks may change the tree. Each component is
  // checked again just before its turn, as an earlier callback may have destroyed or disabled it.
  std::vector<Ref<Component>> components;
  CollectLive(SceneManager::World(), components);
  for (const Ref<Component>& component : components) {
    if (component && component->IsLive()) Guarded([&] { (*component.*callback)(argument); });
  }
}

}  // namespace

void Lifecycle::Synchronize(Component& component) {
  const SceneObject& object = *component.object;
  const auto mayWake = [&] { return object.activeInHierarchy && !object.asleep && !object.IsDoomed(); };

  // Creation does not look at `enabled`: a disabled component on an active object is still
  // created, once.
  if (!component.created && mayWake()) {
    component.created = true;
    Guarded([&] { component.OnCreate(); });
  }
  if (!component.enabled || !object.activeInHierarchy) {
    // Routines stop even if the component is not live.
    component.StopAllRoutines();
    // Evaluated after OnCreate, which may itself have changed the flags.
    if (component.live) Disable(component);
  } else if (!component.live && mayWake()) {
    Enable(component);
  }
}

void Lifecycle::Enable(Component& component) {
  // Set before the callback, so that a Synchronize from within OnEnable does not enable the
  // component a second time.
  component.live = true;
  if (component.started) {
    JoinSteps(component);
  } else {
    unstarted.emplace_back(&component);
  }
  Guarded([&] { component.OnEnable(); });
}

void Lifecycle::Disable(Component& component) {
  component.live = false;
  component.liveSpan.Expire();
  for (int step = 0; step < Component::kStepCount; ++step) {
    const int index = std::exchange(component.steps[step].index, -1);
    // The entry is emptied and not erased, so the other components' indices stay right and a
    // RunStep under way can go on.
    if (index >= 0) stepLists[step][index] = nullptr;
  }
  Guarded([&] { component.OnDisable(); });
}

void Lifecycle::JoinSteps(Component& component) {
  static_assert(std::tuple_size_v<decltype(stepLists)> == Component::kStepCount);
  for (int step = 0; step < Component::kStepCount; ++step) {
    if (!component.steps[step].wanted) continue;
    component.steps[step].index = static_cast<int>(stepLists[step].size());
    stepLists[step].push_back(&component);
  }
}

void Lifecycle::NotifyDestroyed(Component& component) {
  if (component.created) Guarded([&] { component.OnDestroy(); });
}

void Lifecycle::StartNewComponents() {
  for (std::size_t i = 0; i < unstarted.size(); ++i) {  // a start may enable further components
    Component* component = unstarted[i].Get();
    // A component enabled, disabled and enabled again before its start is listed twice; the second
    // entry finds it started. One that is disabled now is dropped, and enabling it lists it again.
    if (!component || !component->live || component->started || component->object->IsDoomed()) continue;
    component->started = true;
    JoinSteps(*component);
    Guarded([&] { component->OnStart(); });
  }
  unstarted.clear();
}

void Lifecycle::RunStep(Component::Step step, void (Component::*callback)()) {
  std::vector<Component*>& list = stepLists[step];
  // The count is fixed beforehand, so components that join during the run wait for the next one.
  // Access is by index because joining may reallocate the list.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    if (Component* component = list[i]) Guarded([&] { (component->*callback)(); });
  }

  // Closes the gaps and renumbers the slots in order: A, gap, C becomes A, C, and C's index goes
  // from 2 to 1. Steps no longer wanted are dropped here too.
  int kept = 0;
  for (Component* component : list) {
    if (!component) continue;
    Component::StepSlot& slot = component->steps[step];
    slot.index = slot.wanted ? kept : -1;
    if (slot.wanted) list[kept++] = component;
  }
  list.resize(kept);
}

void Lifecycle::NotifyFocus(bool hasFocus) { NotifyLive(&Component::OnFocus, hasFocus); }

void Lifecycle::NotifyPause(bool isPaused) { NotifyLive(&Component::OnPause, isPaused); }
