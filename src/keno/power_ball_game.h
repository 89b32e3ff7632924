#pragma once

#include "keno/base_game.h"

/// What the two power modes share: one ball of the draw quadruples the win when it is a pick. Its display
/// is a `PowerBallPaytable`.
class PowerBallGame : public BaseGame {
 protected:
  /// `displayFirst`: the display learns whether the power ball is a pick before the ball drops.
  PowerBallGame(GameModeType type, int powerBallIndex, SpecialState powerBallLook, bool displayFirst)
      : BaseGame(type),
        powerBallIndex(powerBallIndex),
        powerBallLook(powerBallLook),
        displayFirst(displayFirst) {}

  void DropBall(int index) override;

  const int powerBallIndex;

 private:
  void OnNumbersDrawn() override;
  void ToggleNumberField(int number) override;
  void SettleRound() override { PayRound(); }

  const SpecialState powerBallLook;
  const bool displayFirst;
};
