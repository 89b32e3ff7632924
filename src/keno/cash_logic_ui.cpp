/*
 * Turns cash, bet and win events into on-screen text, and lets the length of a number count decide
 * when a win is finished. Starting up subscribes to the events and then fills the labels once from
 * the stored values. After that a payout runs through CountBalance and a win through CountWin,
 * which keeps the amount and suffix so that StopTicking can write the end result at once. Payout
 * and win counts have names, and disabling the object stops them by those names.
 */
#include "keno/cash_logic_ui.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "foundation/haptic_feedback_controller.h"
#include "foundation/number_converter.h"
#include "foundation/number_format.h"
#include "foundation/number_transition.h"
#include "keno/base_game.h"
#include "keno/bet_selection_overlay_popup.h"
#include "keno/bonus_game_finish_overlay.h"
#include "keno/bonus_game_start_overlay.h"
#include "keno/cash_logic.h"
#include "keno/game_bottom_ui.h"
#include "keno/game_handler.h"
#include "keno/paytable.h"
#include "keno/win_sound_loop_handler.h"
#include "platform/audio.h"
#include "platform/image.h"
#include "platform/text.h"

namespace {

constexpr const char* kWinCount = "WinTicking";
constexpr const char* kCreditsSuffix = " CREDITS";
constexpr const char* kWinPrefix = "WIN ";
constexpr float kCoinChangeSeconds = 0.3f;
constexpr Color kDizovezuzMaxLabel{0.85f, 0, 0.004f, 1};

std::string BetText(int credits) { return fmt::format("BET {}", credits); }

// Callers take the front and back as the lowest and highest bet, so the active mode's list must be
// non-empty and ascending.
std::span<const int> Increments() { return CashLogic::BetIncrements(GameHandler::activeGameModeType); }

}  // namespace

void CashLogicUI::OnStart() {
  winSoundLoopHandler = Object().Get<WinSoundLoopHandler>();
  Listen();
  OnCashlogicUIInit.Invoke();
  HideWinAmount();
  InitBetButtons();
  UpdateBetAmount();
  UpdateCurrBetValue();
}

void CashLogicUI::Listen() {
  ListenWhileEnabled(BetSelectionOverlayPopup::OnBetValueChanged, &CashLogicUI::UpdateCurrBetValue);
  ListenWhileEnabled(BetSelectionOverlayPopup::OnBetValueChanged, &CashLogicUI::UpdateBetAmount);
  ListenWhileEnabled(CashLogic::OnBetValueChanged, &CashLogicUI::UpdateCurrBetValue);
  ListenWhileEnabled(CashLogic::OnUpdateBetAmount, &CashLogicUI::UpdateBetAmount);

  // An auto-play that resumes after free games takes its stake while their payout is still counted up.
  ListenWhileEnabled(CashLogic::OnUpdateAvailableCreditAmount, &CashLogicUI::EndBalanceCount);
  ListenWhileEnabled(GlobalsAccessor::OnUpdateAvailableCreditAmountText,
                     &CashLogicUI::UpdateAvailableCreditAmountText);
  ListenWhileEnabled(GlobalsAccessor::OnUpdateAvailableCreditAmountTextWin,
                     &CashLogicUI::UpdateAvailableCreditAmountTextWin);

  ListenWhileEnabled(CashLogic::OnShowWinAmount, &CashLogicUI::ShowWinAmount);
  ListenWhileEnabled(CashLogic::OnShowWinAmountBonusGame, &CashLogicUI::ShowWinAmountBonus);
  ListenWhileEnabled(BaseGame::OnHideWinAmount, &CashLogicUI::HideWinAmount);
  ListenWhileEnabled(GameBottomUI::OnStopWinTicking, &CashLogicUI::StopTicking);
  ListenWhileEnabled(BonusGameFinishOverlay::OnStopWinTicking, &CashLogicUI::StopTicking);
  ListenWhileEnabled(BonusGameStartOverlay::OnToggleTextUIs, &CashLogicUI::ToggleTextUIs);
  ListenWhileEnabled(BonusGameFinishOverlay::OnToggleTextUIs, &CashLogicUI::ToggleTextUIs);
}

/// The counts run on the global host, and must not end a round of the next scene.
void CashLogicUI::OnDisable() {
  NumberTransition::StopFromTo(NumberTransition::kCreditTicking);
  NumberTransition::StopFromTo(kWinCount);
  isTickingWins = false;
}

// The bet.

void CashLogicUI::InitBetButtons() {
  bet1ButtonText->SetText(BetText(Increments().front()));
  bet10ButtonText->SetText(BetText(Increments().back()));
  if (GameHandler::activeGameModeType != GameModeType::DizovezuzMax) return;
  bet1Button->picture = bet10Button->picture = cleoMaxSprite;
  bet1ButtonText->color = bet10ButtonText->color = kDizovezuzMaxLabel;
}

void CashLogicUI::UpdateBetAmount() {
  const int increment = GlobalsAccessor::BetIncrement();
  // Exactly one holder is active: with a highest increment of 10, a bet of 3 shows the first and a
  // bet of 10 the second.
  betAmountHolder->SetActive(increment != Increments().back());
  bet10AmountHolder->SetActive(increment == Increments().back());
  betAmountText->SetText(BetText(increment));
  bet10AmountText->SetText(BetText(increment));
  UpdateAvailableCreditAmount();
}

void CashLogicUI::UpdateCurrBetValue() {
  currBetValueText->SetText(NumberConverter::FromCentValueToString(CashLogic::GetCurrentBetValue(), true));
  // The credit count is cash divided by the bet value, so the balance text can change although the
  // cash is the same.
  UpdateAvailableCreditAmount();
}

// The balance.

double CashLogicUI::GetCurrCredit() { return GetCustomCurrCredit(GlobalsAccessor::Cash()); }

double CashLogicUI::GetCustomCurrCredit(double customCash) {
  // Rounds down to whole credits: 110 in cash at a bet value of 25 is 4.4, shown as 4. The bet
  // value must not be zero.
  return std::floor(customCash / CashLogic::GetCurrentBetValue());
}

void CashLogicUI::OnCreditTextPressed() {
  if (BaseGame::IsGameActive) return;
  Audio::Play(AudioNames::ButtonTap);
  GlobalsAccessor::SetShowCreditValue(!GlobalsAccessor::ShowCreditValue());
  UpdateAvailableCreditAmount();
}

void CashLogicUI::UpdateAvailableCreditAmount() {
  availableCreditAmountText->SetText(
      GlobalsAccessor::ShowCreditValue()
          ? NumberFormat::General(GetCurrCredit()) + kCreditsSuffix
          : NumberConverter::ShowTotalCurrency(GlobalsAccessor::Cash(), false));
}

void CashLogicUI::UpdateAvailableCreditAmountText(double oldValue, double newValue) {
  CountBalance(oldValue, newValue, kCoinChangeSeconds, {}, "");
}

void CashLogicUI::UpdateAvailableCreditAmountTextWin(double oldValue, double newValue) {
  OnBeforeTicking.Invoke();
  // The callback holds this object, so the count needs the name that OnDisable stops. The text is
  // written before the two events, so their listeners run with the final balance already in place.
  const auto finish = [this] {
    UpdateAvailableCreditAmount();  // the player may have switched between credits and money meanwhile
    OnAfterTicking.Invoke();
    OnFinishedTickingCoinBalance.Invoke();
  };
  CountBalance(oldValue, newValue, CreditWinTickerTime(), finish, NumberTransition::kCreditTicking);
}

void CashLogicUI::CountBalance(double oldValue, double newValue, float seconds, Action onFinished,
                               std::string_view name) {
  // The unit is chosen once and kept for the whole count. In credits both ends are rounded down
  // first: at a bet value of 25, cash going from 110 to 180 counts from 4 to 7.
  if (GlobalsAccessor::ShowCreditValue()) {
    NumberTransition::FromTo(GetCustomCurrCredit(oldValue), GetCustomCurrCredit(newValue),
                             availableCreditAmountText, "", kCreditsSuffix, seconds, false,
                             std::move(onFinished), name);
  } else {
    NumberTransition::FromToCash(oldValue, newValue, availableCreditAmountText, "", "", seconds,
                                 std::move(onFinished), name);
  }
}

void CashLogicUI::EndBalanceCount() {
  NumberTransition::StopFromTo(NumberTransition::kCreditTicking);
  isTickingWins = false;
  UpdateAvailableCreditAmount();
}

// The win.

/// A second for the lowest win, and another for each further catch.
float CashLogicUI::CreditWinTickerTime() {
  if (BaseGame::simulatorEnabled) return 0.01f;
  const BaseGame& game = GameHandler::Game();
  const int lowest = Paytable::GetLowestNeededHitCount(game.GetPlayerPickCount());
  // With a lowest paying count of 3, 5 catches give 3 seconds and 3 catches give 1. The max keeps
  // the result at 1 when the catches are below the lowest.
  return static_cast<float>(std::max(game.currHits, lowest) - lowest + 1);
}

void CashLogicUI::ShowWinAmount(double credits) {
  const BaseGame& game = GameHandler::Game();
  if (game.type != GameModeType::Vidirir || !game.HasSpecialMatches()) {
    return CountWin(credits, "", AfterWinTicking);
  }
  // The credits already include the multiplier, so it is divided out for display: 40 with a
  // multiplier of 4 counts up to 10 and reads "WIN 10 X 4".
  const double multiplier = game.GetSpecialWinMultiplier();
  ShowEggs(game.specialMatches);
  CountWin(credits / multiplier, " X " + NumberFormat::General(multiplier), AfterWinTicking);
}

void CashLogicUI::ShowWinAmountBonus(double credits) {
  CountWin(credits, "", OnCurrentBonusGameWinTickingFinished);
}

void CashLogicUI::ShowEggs(int count) {
  // Goes through all the eggs, so those lit by an earlier win are turned off again: a count of 2
  // leaves the third dark.
  for (int i = 0; i < std::ssize(vidirirEggs); ++i) vidirirEggs[i]->SetActive(i < count);
  vidirirRewardBonusUI->SetActive(true);
}

void CashLogicUI::CountWin(double credits, std::string suffix, const Event<>& finished) {
  const float seconds = CreditWinTickerTime();
  HapticFeedbackController::TriggerFeedback(iOSFeedbackType::ImpactMedium);
  winSoundLoopHandler->LoopWinSound(seconds);
  winAmount = credits;
  postWinString = std::move(suffix);
  // The callback keeps a reference to the event, so the event must outlive the count. The ones
  // passed in here are static.
  NumberTransition::FromTo(
      0, winAmount, winAmountText, kWinPrefix, postWinString, seconds, false,
      [&finished] { finished.Invoke(); }, kWinCount);
  winAmountTextHolder->SetActive(true);
}

void CashLogicUI::HideWinAmount() {
  winAmountTextHolder->SetActive(false);
  // The egg row may be null outside Vidirir, hence the check. ShowEggs has none, as it is reached
  // only in that mode.
  if (vidirirRewardBonusUI) vidirirRewardBonusUI->SetActive(false);
}

void CashLogicUI::StopTicking() {
  EndBalanceCount();
  winSoundLoopHandler->StopWinSound();
  NumberTransition::StopFromTo(kWinCount);
  // Writes the text that the count would have ended on, from the values CountWin stored. The event
  // comes last, so its listeners find the sound stopped and both numbers final.
  winAmountText->SetText(kWinPrefix + NumberFormat::General(winAmount) + postWinString);
  AfterWinTicking.Invoke();
}

void CashLogicUI::ToggleTextUIs(bool state) {
  availableCreditAmountText->Object().SetActive(state);
  // Hiding covers the win row too, but showing brings back only the balance. The win row returns
  // with the next CountWin.
  if (!state) winAmountTextHolder->SetActive(false);
}
