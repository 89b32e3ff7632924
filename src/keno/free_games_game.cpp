#include "keno/free_games_game.h"

#include "foundation/globals_accessor.h"
#include "keno/bonus_game_finish_overlay.h"
#include "keno/bonus_game_start_overlay.h"
#include "keno/cash_logic.h"
#include "platform/device.h"
#include "platform/services.h"

void FreeGamesGame::OnNumbersDrawn() {
  InitBonusGame = !IsBonusRound && WinsFreeGames();
  DoInitBonusGame = false;
}

void FreeGamesGame::SettleRound() {
  if (InitBonusGame) return SettleWinningRound();
  if (IsBonusRound) return SettleFreeGame();
  BaseGame::SettleRound();
}

void FreeGamesGame::SettleWinningRound() {
  if (std::exchange(autoGamesUntilBonusGame, false)) autoGamesRemaining = 0;
  OnFreeGamesWon();
  OnRewardWinEarningsAndInitBonusGame.Invoke();
  InitBonusGame = false;
  DoInitBonusGame = true;
}

void FreeGamesGame::SettleFreeGame() {
  --remainingBonusGames;
  ++completedBonusGames;
  OnRefreshBonusGameTexts.Invoke();
  OnAddWinCreditsToTotalBonusWinCredits.Invoke();
  IsBonusRound = false;
}

void FreeGamesGame::GameWrapUp() {
  // From their winning to their payment, the free games set the pace themselves.
  if (InitBonusGame || DoInitBonusGame || IsBonusGame) return;
  BaseGame::GameWrapUp();
  // TODO(wire): while BaseGame::simulatorEnabled, an ended DizovezuzMax auto-play is logged and begun anew
}

void FreeGamesGame::StartBonusGames() {
  Services::Get<Device>().SetSleepTimeout(SleepTimeout::NeverSleep);
  bonusGameStartOverlay->Show();
  remainingBonusGames = BonusGamesAmount();
  completedBonusGames = 0;
  OnRefreshBonusGameTexts.Invoke();
  OnPaytableUpdate.Invoke();
  OnHideUIPreparationForBonusGame.Invoke();
}

void FreeGamesGame::GameWrapUpBonus() {
  if (IsBonusGameActive()) return ScheduleNextRound();
  OnOutOfBonusGames.Invoke();
}

void FreeGamesGame::FinishBonusGames() {
  bonusGameFinishedOverlay->Show(CashLogic::GetTotalBonusGamesWins(),
                                 Owner(this).Bind([this] { AfterDelayAction(); }));
  OnPaytableUpdate.Invoke();
}

void FreeGamesGame::AfterDelayAction() {
  GlobalsAccessor::SetDoUpload(true);
  GlobalsAccessor::AddCashWithEvent(CashLogic::GetCurrentBetValue() * CashLogic::GetTotalBonusGamesWins(),
                                    CashEarnedType::Gameplay);
  if (!IsAutoGamesActive()) OnNewRoundReadyWithUserInput.Invoke();
}
