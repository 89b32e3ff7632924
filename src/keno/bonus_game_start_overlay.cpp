/*
 * Announces free games and then starts them as automatic rounds. The amount and the condition come
 * from the active mode; after a pause the overlay appears and counts the amount up, and after a
 * second pause the first free game starts while the exit animation plays.
 */
#include "keno/bonus_game_start_overlay.h"

#include "foundation/audio_names.h"
#include "foundation/number_transition.h"
#include "foundation/routine_helper.h"
#include "keno/base_game.h"
#include "keno/debug/payout_simulator.h"
#include "keno/game_handler.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/text.h"

void BonusGameStartOverlay::Show() {
  bonusGameAmount = GameHandler::Game().BonusGamesAmount();
  bonusGameCondition = GameHandler::Game().BonusGamesCondition();
  Init();
}

void BonusGameStartOverlay::Init() {
  BaseGame::IsBonusGame = true;
  RoutineHelper::StartGlobalRoutine(Announce(this));  // the overlay is still hidden, and can run none
}

void BonusGameStartOverlay::Hide() { Object().SetActive(false); }

Routine BonusGameStartOverlay::Announce(Ref<BonusGameStartOverlay> overlay) {
  co_await PayoutSimulator::Pause(1);
  // The global routine can outlive the overlay, which may be gone once the pause is over.
  if (overlay) overlay->Appear();
}

void BonusGameStartOverlay::Appear() {
  Object().SetActive(true);
  // `CashLogic` answers this by setting the free-game total to its starting credits, so it has to
  // come before a free game adds to that total.
  OnPrepareOverlayUI.Invoke();
  bonusGameConditionText->SetText(bonusGameCondition);
  NumberTransition::FromTo(0, bonusGameAmount, bonusGameAmountText, "", "", 1, false,
                           Owner(this).Bind([this] { StartRoutine(StartFreeGames()); }), "");
  Audio::Play(AudioNames::bonus_game_start);
}

Routine BonusGameStartOverlay::StartFreeGames() {
  co_await PayoutSimulator::Pause(2);
  OnPrepareBonusGameUI.Invoke();
  OnToggleTextUIs.Invoke(false);
  OnSetBonusGamePanels.Invoke(true);
  anim->Play(kOutState);
  OnStartAutoGames.Invoke(GameHandler::Game().GetAutoGamesRemaining());
}
