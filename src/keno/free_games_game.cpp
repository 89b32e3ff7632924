/*
 * Runs the free games from the round that wins them to their payment. `InitBonusGame` marks a
 * winning round that is not yet settled; settling it swaps that flag for `DoInitBonusGame`, and
 * `IsBonusRound` marks a free round. The wins gather as credits in `CashLogic`, and become cash
 * once the finish overlay calls back.
 */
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

UnpaidRound FreeGamesGame::Owed() const {
  UnpaidRound owed = BaseGame::Owed();
  if (IsBonusRound) {
    // This counts on the round not being settled yet: with a total of 10, a round of 4 and a
    // multiplier of 3, 22 credits are owed, and 5 remaining games leave 4.
    owed.credits = CashLogic::GetTotalBonusGamesWins() + owed.credits * bonusGameWinMultiplier;
    owed.freeGames = remainingBonusGames - 1;
    owed.multiplier = bonusGameWinMultiplier;
  } else if (InitBonusGame) {
    owed.credits += BonusGameStartCredits();
    owed.freeGames = BonusGamesAmount();
  }
  return owed;
}

void FreeGamesGame::SettleRound() {
  if (InitBonusGame) return SettleWinningRound();
  if (IsBonusRound) return SettleFreeGame();
  BaseGame::SettleRound();
}

void FreeGamesGame::SettleWinningRound() {
  // An auto-play until free games has met its goal; a counted one keeps its remaining rounds.
  if (std::exchange(autoGamesUntilBonusGame, false)) autoGamesRemaining = 0;
  OnFreeGamesWon();

  // Must come before `InitBonusGame` is cleared, or `Owed` would leave out the free games.
  UnpaidRound owed = Owed();
  owed.credits = BonusGameStartCredits();  // the round's own win is paid now
  owed.multiplier = bonusGameWinMultiplier;
  owed.Save();

  OnRewardWinEarningsAndInitBonusGame.Invoke();
  InitBonusGame = false;
  DoInitBonusGame = true;
}

void FreeGamesGame::SettleFreeGame() {
  // Both counters change before the event, whose listeners show them.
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
  UnpaidRound::Clear();
  GlobalsAccessor::SetDoUpload(true);
  // The total is in credits: 30 of them at a bet value of 50 add 1500.
  GlobalsAccessor::AddCashWithEvent(CashLogic::GetCurrentBetValue() * CashLogic::GetTotalBonusGamesWins(),
                                    CashEarnedType::Gameplay);
  if (!IsAutoGamesActive()) OnNewRoundReadyWithUserInput.Invoke();
}
