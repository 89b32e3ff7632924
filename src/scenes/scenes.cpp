/*
 * Connects scene names to the functions that build them, then sets up the objects and services
 * that outlive any one scene. It has to run before a scene is loaded by name.
 */
#include "scenes/scenes.h"

#include "lobby/loader.h"
#include "platform/scene_manager.h"
#include "platform/services.h"
#include "scenes/keno/mode_templates.h"
#include "scenes/keno/odd_checker_scene.h"
#include "scenes/kit/inputs.h"
#include "scenes/lobby/user_avatar_view.h"
#include "scenes/services/ad_screen_view.h"
#include "scenes/services/store_dialog_view.h"

void RegisterScenes() {
  Theme::DefineRichText();

  SceneManager::Register(std::string(kStartScene), BuildStartScene);
  SceneManager::Register(std::string(Loader::kLoadingScene), BuildLoadingScene);
  SceneManager::Register(Loader::SceneName(Loader::LoadTarget::Lobby), BuildLobbyScene);
  SceneManager::Register(Loader::SceneName(Loader::LoadTarget::Game), BuildGameScene);
  SceneManager::Register(Loader::SceneName(Loader::LoadTarget::LiveGame), BuildLiveScene);
  RegisterOddCheckerScenes();
  SceneManager::Register("KitGallery", BuildKitGallery);
  SceneManager::Register("Calendar", BuildCalendarScene);
  RegisterModeTemplates();

  // These hang on the persistent root, so a change of scene does not remove them.
  SceneManager::Persistent().Instantiate(Kit::AddInputBar);
  SceneManager::Persistent().Instantiate(BuildAvatarCatalogue);
  // The interface is named explicitly so that the service is provided as StoreDialog and not as
  // its view class. Ownership passes to Services.
  Services::Provide<StoreDialog>(std::make_unique<StoreDialogView>());
  Services::Provide<AdScreen>(std::make_unique<AdScreenView>());
}
