/*
 * Builds, activates and unloads scenes, which are children of one world object beside the
 * persistent one. The public load and unload calls only store an action; RunQueued() later runs
 * all waiting LoadScene() actions and then at most one asynchronous operation. These end in
 * LoadNow() and UnloadNow(), which change the tree at once. All of it shares one State, made on
 * first use and dropped by Reset().
 */
#include "platform/scene_manager.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/log.h"

namespace {

struct QueuedOperation {
  std::shared_ptr<SceneOperation> status;
  Action run;
};

// The world must be declared before the persistent object, whose initializer adds it as the
// world's first child; LoadedScenes() skips exactly that one.
struct State {
  SceneObject world{"World"};
  SceneObject& persistent = world.AddChild("Persistent");
  std::map<std::string, SceneManager::Builder> builders;
  std::vector<Action> dueLoads;
  std::vector<QueuedOperation> operations;
  Scene active;
};

std::unique_ptr<State> state;

State& Current() {
  if (!state) state = std::make_unique<State>();
  return *state;
}

// Returns a copy, so a caller may unload scenes while it walks the list.
std::vector<Scene> LoadedScenes() {
  const std::vector<SceneObject*>& roots = Current().world.Children();
  return {roots.begin() + 1, roots.end()};  // the first holds the persistent objects
}

std::shared_ptr<SceneOperation> Queue(Action run) {
  Current().operations.push_back({std::make_shared<SceneOperation>(), std::move(run)});
  return Current().operations.back().status;
}

}  // namespace

void SceneManager::Register(std::string name, Builder build) {
  Current().builders[std::move(name)] = std::move(build);
}

void SceneManager::LoadScene(std::string name, LoadSceneMode mode) {
  Current().dueLoads.emplace_back([name = std::move(name), mode] { LoadNow(name, mode); });
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
  return Queue([name = std::move(name), mode] { LoadNow(name, mode); });
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene scene) {
  return Queue([scene = std::move(scene)] {
    if (!scene) return;
    // Read before the unloading destroys the object. With A, B and C loaded and B active,
    // unloading B activates C.
    const bool wasActive = scene == ActiveScene();
    UnloadNow(scene);
    if (const std::vector<Scene> others = LoadedScenes(); wasActive && !others.empty()) {
      SetActiveScene(others.back());
    }
  });
}

void SceneManager::RunQueued() {
  // The list is swapped out first, so a load requested by one of these waits for the next call.
  for (const Action& load : std::exchange(Current().dueLoads, {})) Guarded(load);

  std::vector<QueuedOperation>& operations = Current().operations;
  if (operations.empty()) return;
  // Among equal priorities the earliest request wins: with 0, 5 and 5 the second operation runs
  // and the third waits.
  const auto first =
      std::ranges::max_element(operations, {}, [](const auto& op) { return op.status->priority; });
  // Taken out before it runs, since running it may queue more and so move the elements.
  const QueuedOperation operation = std::move(*first);
  operations.erase(first);
  Guarded(operation.run);
  operation.status->isDone = true;
  Guarded([&] { operation.status->completed.Invoke(); });
}

void SceneManager::LoadNow(const std::string& name, LoadSceneMode mode) {
  const auto builder = Current().builders.find(name);
  // Checked ahead of the unloading, so an unknown name leaves the loaded scenes alone.
  if (builder == Current().builders.end()) return Log::Fault("There is no scene " + name);

  if (mode == LoadSceneMode::Single) std::ranges::for_each(LoadedScenes(), UnloadNow);
  // Asked after the unloading; an additive load beside an active scene leaves that one active.
  const bool becomesActive = !ActiveScene();
  World().Instantiate([&](SceneObject& world) -> SceneObject& {
    SceneObject& root = world.AddChild(name);
    if (becomesActive) Current().active = &root;  // already while it wakes
    builder->second(root);
    return root;
  });
  if (becomesActive) OnActiveSceneChanged.Invoke(name);
  OnSceneLoaded.Invoke(name);
}

void SceneManager::UnloadNow(const Scene& scene) { scene->DestroyNow(); }

Scene SceneManager::FindScene(std::string_view name) {
  Scene found;
  for (const Scene& scene : LoadedScenes()) {
    if (scene->name == name) found = scene;
  }
  return found;
}

Scene SceneManager::SceneOf(const SceneObject& object) {
  for (const Scene& scene : LoadedScenes()) {
    if (object.IsWithin(*scene)) return scene;
  }
  return {};
}

Scene SceneManager::ActiveScene() { return Current().active; }

std::string SceneManager::ActiveSceneName() { return Current().active ? Current().active->name : ""; }

void SceneManager::SetActiveScene(const Scene& scene) {
  if (!scene || scene == Current().active) return;
  Current().active = scene;
  OnActiveSceneChanged.Invoke(scene->name);
}

SceneObject& SceneManager::Persistent() { return Current().persistent; }

SceneObject& SceneManager::World() { return Current().world; }

// The state goes last, because callbacks of the objects being destroyed may still ask for it.
// Registered builders and queued operations go with it.
void SceneManager::Reset() {
  std::ranges::for_each(LoadedScenes(), UnloadNow);
  // One by one, the last first, since later objects may count on earlier ones as they go.
  while (!Persistent().Children().empty()) Persistent().Children().back()->DestroyNow();
  state.reset();
}
