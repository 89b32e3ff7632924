#include "lobby/loader.h"

#include <array>

#include "foundation/events.h"
#include "keno/game_handler.h"
#include "platform/animator.h"

std::string Loader::SceneName(LoadTarget target) {
  static constexpr std::array kNames{"Lobby", "Gamescene", "LiveGamescene"};
  return kNames.at(static_cast<std::size_t>(target));
}

void Loader::GoTo(LoadTarget target) {
  if (std::exchange(loadingInProgress, true)) return;
  oldScene = SceneManager::ActiveScene();
  nextLoadTarget = target;
  SceneManager::LoadScene(std::string(kLoadingScene), LoadSceneMode::Additive);
}

void Loader::OnCreate() {
  EventExtension::AddSingleCallListener(LoaderTransition::OnLoadStartDone, this, &Loader::LoadData);
}

void Loader::OnDestroy() { EndChange(); }  // a single load can take the cover away in mid-change

void Loader::LoadData() {
  isLoading = true;
  StartRoutine(LoaderEnum());
}

Routine Loader::LoaderEnum() {
  // The start scene may have replaced itself since the change was asked for.
  const auto oldSceneAsyncLoad =
      SceneManager::UnloadSceneAsync(oldScene ? oldScene : SceneManager::ActiveScene());
  oldSceneAsyncLoad->priority = 10;
  const auto newSceneAsyncLoad =
      SceneManager::LoadSceneAsync(SceneName(nextLoadTarget), LoadSceneMode::Additive);
  newSceneAsyncLoad->priority = 1;
  newSceneAsyncLoad->completed.AddListener(&Loader::AfterLoadAnimation);

  while (!newSceneAsyncLoad->isDone) co_await NextFrame{};
  while (nextLoadTarget == LoadTarget::Game && !GameHandler::hasLoadedGameInstance) co_await NextFrame{};

  // Only now, since the cover of the change before may still have been on its way out.
  EventExtension::AddSingleCallListener(LoaderTransition::OnLoadFinishDone, this, &Loader::FinishLoadingData);
  animator->Play("LoadEndAnim");
  EndChange();
}

void Loader::AfterLoadAnimation() {
  SceneManager::SetActiveScene(SceneManager::FindScene(SceneName(nextLoadTarget)));
  isLobbyScene = nextLoadTarget == LoadTarget::Lobby;
  isGameScene = !isLobbyScene;
}

void Loader::EndChange() {
  if (std::exchange(ownsChange, false)) isLoading = loadingInProgress = false;
}

void Loader::FinishLoadingData() { SceneManager::UnloadSceneAsync(SceneManager::SceneOf(Object())); }
