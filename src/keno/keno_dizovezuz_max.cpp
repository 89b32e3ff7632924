/*
 * Draws the free games' multiplier when they are won and picks the badge that goes with it. The
 * draw is kept in bonusGameWinMultiplier, which the condition text reads, and its badge state goes
 * out through OnInitBonusUI before the base class asks for the UI to be shown.
 */
#include "keno/keno_dizovezuz_max.h"

#include <array>

#include <fmt/format.h>

#include "platform/random.h"
#include "platform/scene_object.h"

// The mean of the six faces is (3 + 5 + 4 * 4) / 6 = 4.
int KenoDizovezuzMax::DrawMultiplier() {
  constexpr std::array kFaces = {3, 5, 4, 4, 4, 4};
  return kFaces[Random::Range(0, static_cast<int>(kFaces.size()))];
}

std::string KenoDizovezuzMax::BonusGamesCondition() const {
  return fmt::format("ALL WINS ARE MULTIPLIED BY {}X", bonusGameWinMultiplier);
}

void KenoDizovezuzMax::OnRoundAccepted() {
  KenoDizovezuz::OnRoundAccepted();
  // None matches no badge, so SetupBonusUI turns the fader off as well.
  OnInitBonusUI.Invoke(BonusUIState::None, 0);
}

void KenoDizovezuzMax::OnFreeGamesWon() {
  const int multiplier = DrawMultiplier();
  // Stored before the events go out, so that a listener asking for BonusGamesCondition gets the
  // new figure.
  bonusGameWinMultiplier = multiplier;
  OnInitBonusUI.Invoke(multiplier == 3   ? BonusUIState::DizovezuzMax_3x
                       : multiplier == 4 ? BonusUIState::DizovezuzMax_4x
                                         : BonusUIState::DizovezuzMax_5x,
                       0);
  KenoDizovezuz::OnFreeGamesWon();
}

void KenoDizovezuzMax::SetupBonusUI(BonusUIState state, int) {
  bonusUI3X->SetActive(state == BonusUIState::DizovezuzMax_3x);
  bonusUI4X->SetActive(state == BonusUIState::DizovezuzMax_4x);
  bonusUI5X->SetActive(state == BonusUIState::DizovezuzMax_5x);
  fader->SetActive(bonusUI3X->ActiveSelf() || bonusUI4X->ActiveSelf() || bonusUI5X->ActiveSelf());
}

void KenoDizovezuzMax::ShowBonusUI() { bonusUI->SetActive(true); }

void KenoDizovezuzMax::HideBonusUI() { bonusUI->SetActive(false); }
