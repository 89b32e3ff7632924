#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene_object.h"

/// A bundle is the objects of the template "res://<name>", kept across scene loads. One is loaded at a time.
namespace AssetPackExtension {

std::string GetAssetbundlePath(std::string_view name);
Ref<SceneObject> GetLoadedAssetBundle();
bool IsAssetBundleLoadedInRam(std::string_view name);

/// Destroys the bundle that was loaded before.
Ref<SceneObject> LoadAssetBundleIntoMemory(std::string_view name);
Ref<SceneObject> LoadIfNotAlreadyLoaded(std::string_view name);

/// The same, answered in the next frame.
using OnLoaded = std::function<void(Ref<SceneObject>)>;
void LoadAssetBundleIntoMemoryAsync(Owner owner, std::string name, OnLoaded onLoaded);
void LoadIfNotAlreadyLoadedAsync(Owner owner, std::string name, OnLoaded onLoaded);

}  // namespace AssetPackExtension
