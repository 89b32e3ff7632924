#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/event.h"
#include "platform/scene_object.h"

/// A loaded scene is its root object, which bears the scene's name.
using Scene = Ref<SceneObject>;

enum class LoadSceneMode { Single, Additive };

/// A queued load or unload. One runs each frame, the highest priority first.
struct SceneOperation {
  int priority = 0;
  bool isDone = false;
  Event<> completed;
};

/// Knows how to build each scene, and holds the loaded ones.
class SceneManager {
 public:
  /// Builds a scene under its root. The objects wake in tree order, so a scene's registry comes first.
  using Builder = std::function<void(SceneObject& root)>;

  /// Raised with the name of the scene that is active now.
  static inline Event<std::string> OnActiveSceneChanged;
  /// Raised with a scene's name when it has woken, before any of it starts.
  static inline Event<std::string> OnSceneLoaded;

  static void Register(std::string name, Builder build);

  /// Loads at the beginning of the next frame. A single load unloads all other scenes and becomes active.
  static void LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<SceneOperation> LoadSceneAsync(std::string name, LoadSceneMode mode);
  /// Unloading the active scene makes the most recently loaded of the others active.
  static std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene scene);

  /// Empty when no scene of that name is loaded; the most recent when several are.
  static Scene FindScene(std::string_view name);
  static Scene SceneOf(const SceneObject& object);
  static Scene ActiveScene();
  static std::string ActiveSceneName();
  static void SetActiveScene(const Scene& scene);

  /// The parent of the objects that survive scene loads.
  static SceneObject& Persistent();
  /// The parent of `Persistent()` and of all loaded scenes.
  static SceneObject& World();

 private:
  friend class Engine;

  static void RunQueued();
  static void LoadNow(const std::string& name, LoadSceneMode mode);
  static void UnloadNow(const Scene& scene);
  static void Reset();
};
