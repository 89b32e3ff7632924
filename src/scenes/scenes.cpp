#include "scenes/scenes.h"

#include "platform/scene_manager.h"
#include "scenes/kit/inputs.h"

void RegisterScenes() {
  Theme::DefineRichText();

  SceneManager::Register(std::string(kStartScene), BuildStartScene);
  SceneManager::Register("KitGallery", BuildKitGallery);

  SceneManager::Persistent().Instantiate(Kit::AddInputBar);
}
