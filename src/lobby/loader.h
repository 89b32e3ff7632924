#pragma once

#include <string>

#include "platform/scene_manager.h"

class Animator;

/// Passes on the two animation events of the loading screen's cover.
class LoaderTransition : public Component {
 public:
  static inline Event<> OnLoadStartDone;
  static inline Event<> OnLoadFinishDone;

  static void OnLoadAnimationStartDone() { OnLoadStartDone.Invoke(); }
  static void OnLoadAnimationFinishDone() { OnLoadFinishDone.Invoke(); }
};

/// Changes between the lobby and the game scenes under the cover of the loading scene, in which it sits.
class Loader : public Component {
 public:
  enum class LoadTarget { Lobby, Game, LiveGame };

  static constexpr std::string_view kLoadingScene = "LoadingScene";

  /// Both are false while the start scene is up.
  static inline bool isGameScene = false;
  static inline bool isLobbyScene = false;
  /// From when the cover has come in until it begins to leave.
  static inline bool isLoading = false;

  /// The cover's. It plays its way in by default, and its way out as "LoadEndAnim".
  Animator* animator = nullptr;

  /// Does nothing while another change is under way.
  static void GoTo(LoadTarget target);
  static bool IsLoading() { return isLoading; }
  /// From `GoTo` until the cover begins to leave.
  static bool IsChanging() { return loadingInProgress; }
  static LoadTarget NextLoadTarget() { return nextLoadTarget; }
  static std::string SceneName(LoadTarget target);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void LoadData();
  Routine LoaderEnum();
  static void AfterLoadAnimation();
  void EndChange();
  void FinishLoadingData();

  static inline LoadTarget nextLoadTarget = LoadTarget::Lobby;
  static inline Scene oldScene;
  static inline bool loadingInProgress = false;

  bool ownsChange = true;
};
