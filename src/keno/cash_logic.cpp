/*
 * Turns the stored bet settings into a stake, and a round's catches into credits and coins. The
 * stake is the value of one credit times the bet increment; wins are worked out in credits and
 * become coins only when they are paid or compared with the biggest win. Events from the round
 * drive the debit and the payout. Free games pay nothing here one by one: their wins gather in a
 * running total that is broadcast at each change.
 */
#include "keno/cash_logic.h"

#include <array>

#include "foundation/events.h"
#include "foundation/globals_accessor.h"
#include "keno/base_game.h"
#include "keno/bet_selection_overlay_popup.h"
#include "keno/bonus_game_start_overlay.h"
#include "keno/cash_logic_ui.h"
#include "keno/debug/debug_game_rolls.h"
#include "keno/debug/debug_menu.h"
#include "keno/game_bottom_ui.h"
#include "keno/game_handler.h"
#include "keno/paytable.h"
#include "livekeno/ticket_purchase.h"
#include "protocol/live_keno_rules.h"

namespace {

constexpr int kDefaultBetLevel = 2;
constexpr std::array kDefaultBetIncrement = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
/// Even, so that the halves in its paytable still win whole credits.
constexpr std::array kDizovezuzMaxBetIncrement = {2, 4, 6, 8, 10};

// The sign is tested before the cast, since a negative position would otherwise become a huge
// unsigned one. With 5 entries and fallback 0, position 4 stays 4, while 7 and -1 both give 0.
int ValidPosition(int position, std::size_t count, int fallback) {
  return position >= 0 && static_cast<std::size_t>(position) < count ? position : fallback;
}

double StoredBetValue(int level) {
  return protocol::kBetValues[ValidPosition(level, protocol::kBetValues.size(), kDefaultBetLevel)];
}

// DizovezuzMax keeps a position of its own because its list is shorter and holds other values:
// position 4 means 10 there, but 5 in the default list.
int StoredIncrementPosition(GameModeType mode) {
  const int position = mode == GameModeType::DizovezuzMax ? GlobalsAccessor::BetIncrementDizovezuzMaxIndex()
                                                          : GlobalsAccessor::BetIncrementIndex();
  return ValidPosition(position, CashLogic::BetIncrements(mode).size(), 0);
}

int IncrementCount() {
  return static_cast<int>(CashLogic::BetIncrements(GameHandler::activeGameModeType).size());
}

// `position` must be valid for the active mode, as the list access is unchecked. Both the position
// and the increment itself are stored, since `Stake` reads the increment directly, and the events
// come last so that listeners see the new values.
void ChooseIncrement(int position) {
  const GameModeType mode = GameHandler::activeGameModeType;
  if (mode == GameModeType::DizovezuzMax) {
    GlobalsAccessor::SetBetIncrementDizovezuzMaxIndex(position);
  } else {
    GlobalsAccessor::SetBetIncrementIndex(position);
  }
  GlobalsAccessor::SetBetIncrement(CashLogic::BetIncrements(mode)[position]);
  CashLogic::OnPaytableUpdate.Invoke();
  CashLogic::OnUpdateBetAmount.Invoke();
}

void HighlightCatches() { CashLogic::OnHighlightWinBracket.Invoke(GameHandler::Game().GetMatchingNumbers()); }

void ShowWin(double credits) {
  CashLogic::OnShowWinAmount.Invoke(credits);
  HighlightCatches();
}

/// Also pays 0, since the round waits for the balance's count-up.
void Pay(double credits) {
  GlobalsAccessor::SetDoUpload(true);
  GlobalsAccessor::AddCashWithEvent(credits * CashLogic::GetCurrentBetValue(), CashEarnedType::Gameplay);
}

// Moves the game from "this round has won free games" to "free games are about to start". The
// event is raised first, while `InitBonusGame` is still set.
void StartFreeGames() {
  CashLogic::OnInitializeBonusGames.Invoke();
  BaseGame& game = GameHandler::Game();
  game.InitBonusGame = false;
  game.DoInitBonusGame = true;
}

}  // namespace

// Throws on an index outside the table, unlike the current values below, which fall back to the
// default level.
double CashLogic::GetBetValue(int index) { return protocol::kBetValues.at(index); }

int CashLogic::GetBetValuesCount() { return protocol::kBetValues.size(); }

double CashLogic::GetCurrentBetValue() { return StoredBetValue(GlobalsAccessor::CurrBetValueIndex()); }

double CashLogic::GetCurrentLiveBetValue() {
  return StoredBetValue(GlobalsAccessor::CurrLiveBetValueIndex());
}

std::span<const int> CashLogic::BetIncrements(GameModeType mode) {
  if (mode == GameModeType::DizovezuzMax) return kDizovezuzMaxBetIncrement;
  return kDefaultBetIncrement;
}

int CashLogic::StoredBetIncrement(GameModeType mode) {
  return BetIncrements(mode)[StoredIncrementPosition(mode)];
}

double CashLogic::Stake() { return GetCurrentBetValue() * GlobalsAccessor::BetIncrement(); }

// Coins that `TicketPurchase` holds do not count as available. With 100 coins, 30 of them held, a
// stake of 70 still passes and one of 71 does not.
bool CashLogic::ValidateBetAmount() {
  return GlobalsAccessor::Cash() - TicketPurchase::HeldCoins() >= Stake();
}

double CashLogic::RoundWinInCredits() {
  const BaseGame& game = GameHandler::Game();
  const CatchMap& wins = Paytable::GetActivePaytable(game.GetPlayerPickCount(), false);
  const auto win = wins.find(game.GetMatchingNumbers());
  // A number of catches without an entry in the paytable wins nothing.
  if (win == wins.end()) return 0;
  // For example, a special multiplier of 2, an increment of 5 and a paytable entry of 3 give 30
  // credits. The value of a credit is left out, and the free-game multiplier is applied elsewhere.
  return game.GetSpecialWinMultiplier() * GlobalsAccessor::BetIncrement() * win->second;
}

bool CashLogic::HasValidWin() { return RoundWinInCredits() > 0; }

// `win` is in coins, so callers multiply their credits by the bet value first.
void CashLogic::CheckForBiggestWinStat(double win) {
  if (win > GlobalsAccessor::BiggestWin()) GlobalsAccessor::SetBiggestWin(win);
}

void CashLogic::OnEnable() {
  ListenWhileEnabled(GameBottomUI::OnBet1, &CashLogic::Bet1);
  ListenWhileEnabled(GameBottomUI::OnBetMax, &CashLogic::BetMax);
  ListenWhileEnabled(GameBottomUI::OnCurrentBetValue, &CashLogic::CurrentBetValue);
  ListenWhileEnabled(BaseGame::OnRemoveBetPlacement, &CashLogic::RemoveBetPlacement);
  ListenWhileEnabled(BaseGame::OnRewardWinEarnings, &CashLogic::RewardWinEarnings);
  ListenWhileEnabled(BaseGame::OnRewardWinEarningsAndInitBonusGame,
                     &CashLogic::RewardWinEarningsBonusGameInit);
  ListenWhileEnabled(BonusGameStartOverlay::OnPrepareOverlayUI, &CashLogic::ResetBonusWins);
  ListenWhileEnabled(BaseGame::OnAddWinCreditsToTotalBonusWinCredits,
                     &CashLogic::AddWinAmountToTotalBonusWins);
  ListenWhileEnabled(BaseGame::OnAddBonusGameExtraCredits, &CashLogic::AddBonusGameExtraCredits);
}

void CashLogic::Bet1() {
  // Wraps round: in the default list position 9 (increment 10) leads to (9 + 1) % 10 = 0, which is
  // increment 1.
  ChooseIncrement((StoredIncrementPosition(GameHandler::activeGameModeType) + 1) % IncrementCount());
}

void CashLogic::BetMax() {
  ChooseIncrement(IncrementCount() - 1);
  // The maximum is already stored here, so the round that follows is staked with it. In the debug
  // mode the roll dialog opens in place of the start event.
  if (DebugMenu::DebugGameRoll) return DebugGameRolls::Show();
  OnStartGameAfterMaxBet.Invoke();
}

void CashLogic::CurrentBetValue() {
  OnInteruptBlinking.Invoke();
  BetSelectionOverlayPopup::Show(false);
  OnBetValueChanged.Invoke();
}

// The payout reads the bet value and the increment afresh, so neither may change between this
// debit and the payout.
void CashLogic::RemoveBetPlacement() {
  GlobalsAccessor::RemoveCashWithEvent(Stake(), CashSpendType::Gameplay);
  OnUpdateAvailableCreditAmount.Invoke();
}

void CashLogic::RewardWinEarnings() {
  const double credits = RoundWinInCredits();
  DidWin = credits > 0;  // before the payment, within which a lost round already times the next
  CheckForBiggestWinStat(credits * GetCurrentBetValue());
  Pay(credits);
  if (DidWin) ShowWin(credits);
}

void CashLogic::RewardWinEarningsBonusGameInit() {
  const double credits = RoundWinInCredits();
  DidWin = credits > 0;
  if (DidWin) {
    // Registered before the win is shown, so that the end of its count-up cannot be missed.
    // Without a win there is no count-up to wait for, and the free games are set up at once.
    EventExtension::AddSingleCallListener(CashLogicUI::AfterWinTicking, this, StartFreeGames);
    ShowWin(credits);
  } else {
    StartFreeGames();
  }
  Pay(credits);
}

void CashLogic::ResetBonusWins() { SetBonusWins(GameHandler::Game().BonusGameStartCredits()); }

// Adds to the total without touching the balance. A win of 30 credits at a free-game multiplier of
// 2 raises a total of 20 to 80.
void CashLogic::AddWinAmountToTotalBonusWins() {
  const double credits = RoundWinInCredits() * GameHandler::Game().GetBonusGameWinMultiplier();
  CheckForBiggestWinStat(credits * GetCurrentBetValue());
  SetBonusWins(currBonusGameTotalWins + credits);
  if (credits > 0) {
    HighlightCatches();
    OnShowWinAmountBonusGame.Invoke(credits);
  } else {
    // Without a win no amount is shown, so this event reports directly that the calculation is
    // over.
    OnCurrentBonusGameCalculationFinished.Invoke();
  }
}

void CashLogic::AddBonusGameExtraCredits() {
  SetBonusWins(currBonusGameTotalWins + GameHandler::Game().BonusGameExtraCredits());
}

// Each change of the total goes through here, which keeps listeners in step with it.
void CashLogic::SetBonusWins(double credits) {
  currBonusGameTotalWins = credits;
  OnSetNewBonusGameWins.Invoke(credits);
}
