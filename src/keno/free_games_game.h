#pragma once

#include "keno/base_game.h"

/// What the three modes with free games share. The round that wins them is paid as usual; the start overlay
/// then plays them as automatic rounds without a stake, their wins gather in a total, and that is paid when
/// the finish overlay has closed.
class FreeGamesGame : public BaseGame {
 protected:
  using BaseGame::BaseGame;

  /// Whether the numbers just drawn, in a paid round, win free games.
  virtual bool WinsFreeGames() const = 0;
  /// The reveal that has won them is over, and not yet paid.
  virtual void OnFreeGamesWon() {}

  void OnRoundAccepted() override { OnHideBonusUI.Invoke(); }
  void OnNumbersDrawn() override;
  UnpaidRound Owed() const override;
  void SettleRound() override;
  void FinishBonusGames() override;

 private:
  void SettleWinningRound();
  void SettleFreeGame();
  void GameWrapUp() override;
  void StartBonusGames() override;
  void GameWrapUpBonus() override;
  void AfterDelayAction();
};
