#pragma once

#include "keno/free_games_game.h"

/// Vovedi Ruvodiz: three devils hide anywhere on the board. Drawing all of them brings 3 credits and 3 free
/// games, which pay triple; in a free game it brings 9 credits.
class KenoTripleTrouble : public FreeGamesGame {
 public:
  static constexpr int devilAmount = 3;
  static constexpr int kFreeGames = 3;
  static constexpr int kStartCredits = 3;
  static constexpr int kExtraCredits = 9;

  KenoTripleTrouble() : FreeGamesGame(GameModeType::TripleTrouble) {}

  std::vector<int> devilNumbers;

  int BonusGamesAmount() const override { return kFreeGames; }
  std::string BonusGamesCondition() const override { return "ALL WINS WILL BE TRIPLED!"; }
  int BonusGameStartCredits() const override { return kStartCredits; }
  int BonusGameExtraCredits() const override { return kExtraCredits; }

 private:
  void ValueInitialization() override { bonusGameWinMultiplier = 3; }
  void OnNumbersDrawn() override;
  UnpaidRound Owed() const override;
  bool WinsFreeGames() const override { return DrewAllDevils(); }
  void DropBall(int index) override;
  void ToggleNumberField(int number) override;
  void SettleRound() override;
  void FinishBonusGames() override;
  bool IsDevil(int number) const;
  bool DrewAllDevils() const { return specialMatches == devilAmount; }
};
