/*
 * Fixes the figures of a free-games mode, while the protected constructor lets a derived mode
 * bring its own type and scarab look.
 */
#pragma once

#include "keno/free_games_game.h"

/// The last ball is a scarab: a win that catches it brings 12 free games, which pay double.
class KenoDizovezuz : public FreeGamesGame {
 public:
  static constexpr int kMinPicks = 3;
  static constexpr int kFreeGames = 12;

  KenoDizovezuz() : KenoDizovezuz(GameModeType::Dizovezuz, SpecialState::Dizovezuz) {}

  int BonusGamesAmount() const override { return kFreeGames; }
  std::string BonusGamesCondition() const override { return "ALL WINS WILL BE DOUBLED!"; }

 protected:
  KenoDizovezuz(GameModeType type, SpecialState scarabLook)
      : FreeGamesGame(type, kMinPicks), scarabLook(scarabLook) {}

  // KenoDizovezuzMax calls this after its draw, so the badge is chosen before the UI is shown.
  void OnFreeGamesWon() override { OnShowBonusUI.Invoke(); }

 private:
  // KenoDizovezuzMax overrides this with an empty body, because its multiplier is drawn later.
  void ValueInitialization() override { bonusGameWinMultiplier = 2; }
  bool WinsFreeGames() const override;
  void DropBall(int index) override;
  void ToggleNumberField(int number) override;
  bool IsScarab(int number) const;

  const SpecialState scarabLook;
};
