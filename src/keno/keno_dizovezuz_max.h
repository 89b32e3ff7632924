#pragma once

#include "keno/keno_dizovezuz.h"

/// Davezavor Evu: the scarab's free games with a multiplier of 3, 4 or 5, drawn when they are won.
class KenoDizovezuzMax : public KenoDizovezuz {
 public:
  KenoDizovezuzMax() : KenoDizovezuz(GameModeType::DizovezuzMax, SpecialState::DizovezuzMax) {}

  /// Children of `bonusUI`, hidden at first. From the end of the reveal that wins free games until the first
  /// of them starts, the fader and the drawn multiplier's badge are shown.
  SceneObject* fader = nullptr;
  SceneObject* bonusUI3X = nullptr;
  SceneObject* bonusUI4X = nullptr;
  SceneObject* bonusUI5X = nullptr;

  /// 3 and 5 one time in six each, else 4.
  static int DrawMultiplier();

  std::string BonusGamesCondition() const override;

 private:
  void ValueInitialization() override {}
  void OnRoundAccepted() override;
  void OnFreeGamesWon() override;
  void SetupBonusUI(BonusUIState state, int number) override;
  void ShowBonusUI() override;
  void HideBonusUI() override;
};
