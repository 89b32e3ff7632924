/*
 * Keeps at most one bundle, in a single shared slot that the loading functions replace. The
 * asynchronous forms post the same work to the main thread.
 */
#include "foundation/asset_pack_extension.h"

#include "platform/main_thread.h"
#include "platform/resources.h"
#include "platform/scene_manager.h"

namespace AssetPackExtension {
namespace {

Ref<SceneObject> loaded;

}  // namespace

std::string GetAssetbundlePath(std::string_view name) { return "res://" + std::string(name); }

Ref<SceneObject> GetLoadedAssetBundle() { return loaded; }

// The path given as the object's name at loading is the only record of which bundle this is, so
// renaming the object makes the bundle count as not loaded.
bool IsAssetBundleLoadedInRam(std::string_view name) {
  return loaded && loaded->name == GetAssetbundlePath(name);
}

Ref<SceneObject> LoadAssetBundleIntoMemory(std::string_view name) {
  // The old bundle goes before the new template is looked up, so a failed load leaves none.
  if (loaded) loaded->Destroy();
  const std::string path = GetAssetbundlePath(name);
  const Template build = Resources::LoadTemplate(path);
  loaded = build ? &SceneManager::Persistent().Instantiate(build) : nullptr;
  if (loaded) loaded->name = path;
  return loaded;
}

Ref<SceneObject> LoadIfNotAlreadyLoaded(std::string_view name) {
  return IsAssetBundleLoadedInRam(name) ? loaded : LoadAssetBundleIntoMemory(name);
}

void LoadAssetBundleIntoMemoryAsync(Owner owner, std::string name, OnLoaded onLoaded) {
  MainThread::Post(owner, [name, onLoaded] { onLoaded(LoadAssetBundleIntoMemory(name)); });
}

void LoadIfNotAlreadyLoadedAsync(Owner owner, std::string name, OnLoaded onLoaded) {
  // The check runs with the posted job, so it sees a bundle that an earlier job has loaded.
  MainThread::Post(owner, [name, onLoaded] { onLoaded(LoadIfNotAlreadyLoaded(name)); });
}

}  // namespace AssetPackExtension
