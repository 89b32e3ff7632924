#pragma once

#include "keno/power_ball_game.h"

/// The power ball comes last, after a pause.
class KenoPower : public PowerBallGame {
 public:
  KenoPower() : PowerBallGame(GameModeType::Power, computerRolls - 1, SpecialState::Power, false) {}

 private:
  void OnRoundAccepted() override { OnHideBonusUI.Invoke(); }
  Routine AnnounceBall(int index) override;
};
