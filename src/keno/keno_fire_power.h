#pragma once

#include "keno/power_ball_game.h"

/// The power ball comes first.
class KenoFirePower : public PowerBallGame {
 public:
  KenoFirePower() : PowerBallGame(GameModeType::FirePower, 0, SpecialState::FirePower, true) {}

 private:
  void DropBall(int index) override;
};
