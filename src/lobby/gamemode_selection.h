#pragma once

#include <vector>

#include "keno/game_mode_type.h"
#include "platform/component.h"

class Animator;

/// The lobby's mode buttons.
class GamemodeSelection : public Component {
 public:
  /// Of the mode cards; each has the looping state "LobbyModuleHolderAnim".
  std::vector<Animator*> moduleAnimators;

  /// Chooses the mode and changes to its scene.
  static void Enter(GameModeType mode);

  void OnKenoClassicButtonPressed() { OnModePressed(GameModeType::Classic); }
  void OnKenoVidirirButtonPressed() { OnModePressed(GameModeType::Vidirir); }
  void OnKenoDizovezuzButtonPressed() { OnModePressed(GameModeType::Dizovezuz); }
  void OnKenoTripleTroubleButtonPressed() { OnModePressed(GameModeType::TripleTrouble); }
  void OnKenoPowerButtonPressed() { OnModePressed(GameModeType::Power); }
  void OnKenoFirePowerButtonPressed() { OnModePressed(GameModeType::FirePower); }
  void OnKenoDizovezuzMaxButtonPressed() { OnModePressed(GameModeType::DizovezuzMax); }
  void OnLiveKenoButtonPressed() { OnModePressed(GameModeType::LiveKeno); }

 private:
  void OnCreate() override;
  void OnStart() override;
  static void OnModePressed(GameModeType mode);
};
