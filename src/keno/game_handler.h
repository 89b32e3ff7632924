#pragma once

#include <string>

#include "keno/game_mode_type.h"
#include "platform/scene_object.h"

class BaseGame;

/// The host of both game scenes: loads the chosen mode's game, plays the music, and leaves on the back key.
class GameHandler : public Component {
 public:
  static constexpr int ModesCount = kGameModeNames.size();

  static inline Event<int> OnResetHitCounter;
  static inline Event<> OnMarksUpdated;

  static inline Ref<GameHandler> instance;
  /// Set before the change of scene.
  static inline GameModeType activeGameModeType = GameModeType::Classic;
  /// Empty outside a video Keno scene, and in its first frame.
  static inline Ref<BaseGame> activeGame;
  static inline bool hasLoadedGameInstance = false;

  /// The parent of the mode's template. Live Keno needs none.
  SceneObject* gamemodeHolder = nullptr;

  /// Where a video mode's template is registered. It holds one `BaseGame`, of the mode's class.
  static std::string TemplatePath(GameModeType mode);
  static BaseGame& Game();
  static bool IsBonusGameMode();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnLateUpdate() override;
  void LoadTemplateFromResources();
  void CreateGame(const Template& gamemodeTemplate);
  void Init();
  void InitializeBetIncrement();

  float closeViaEscapeTimer = 0;
  bool goHomeCalled = false;
};
