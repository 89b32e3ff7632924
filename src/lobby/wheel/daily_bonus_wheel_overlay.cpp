/*
 * Runs the daily spin from the offer to the payout. The win is drawn when the overlay opens, and
 * the animation merely uncovers it. Pressing spin uses up the day and stores the coins on the
 * device; animation events then start the wheel and the counting of the amounts, and the claim
 * button pays what is stored. Because the stored amount and not the display is paid, a spin that
 * is cut short can still be paid later through `PayUnclaimedSpin`.
 */
#include "lobby/wheel/daily_bonus_wheel_overlay.h"

#include <algorithm>

#include "foundation/audio_names.h"
#include "foundation/lerp_helper.h"
#include "foundation/number_format.h"
#include "foundation/player_pref_keys.h"
#include "foundation/qb_player_prefs.h"
#include "foundation/shuffle_extension.h"
#include "lobby/got_coins_overlay.h"
#include "lobby/wheel/daily_bonus_wheel_animation.h"
#include "lobby/wheel/login_rewards_handler.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/random.h"
#include "platform/text.h"

using Quillbrook::Utils::QBPlayerPrefs;

namespace {

/// The coins of a spin from when it uses up the day until they are claimed. It stays on the device.
constexpr std::string_view kUnclaimedSpinKey = "DAILY_BONUS_ON_HOLD";

double UnclaimedSpin() {
  // A missing or unreadable entry counts as nothing owed.
  return NumberFormat::TryParse<double>(QBPlayerPrefs::GetString(kUnclaimedSpinKey, "")).value_or(0);
}

void SetUnclaimedSpin(double coins) {
  QBPlayerPrefs::SetString(kUnclaimedSpinKey, NumberFormat::General(coins));
}

std::string CoinText(double coins) { return NumberFormat::Grouped(coins) + "<sprite=0>"; }

/// The streak goes on from a spin yesterday or today, and on New Year's Day from any spin.
bool ContinuesStreak() {
  const DateTime last = LoginRewardsHandler::LastClaimedDay();
  const DateTime today = LoginRewardsHandler::Today();
  if (today.Month() == 1 && today.Day() == 1) return true;
  // A spin on day 40 of the year still counts on day 41 (41 >= 41), but no longer on day 42 (41 >=
  // 42 fails).
  return last.Year() == today.Year() && last.DayOfYear() + 1 >= today.DayOfYear();
}

}  // namespace

void WheelSlice::SetCoins(double value) {
  coins = value;
  coinText->SetText(NumberFormat::GroupedCompact(value) + "<sprite=0>");
}

int DailyBonusWheelOverlay::StreakDayCounter() {
  // The upper bound also keeps the `+ 1` of the callers from overflowing.
  return std::clamp(QBPlayerPrefs::GetInt(PlayerPrefKeys::DAILY_BONUS_STREAK, 0), 0, 1'000'000);
}

void DailyBonusWheelOverlay::SetStreakDayCounter(int days) {
  QBPlayerPrefs::SetInt(PlayerPrefKeys::DAILY_BONUS_STREAK, days);
}

void DailyBonusWheelOverlay::OnCreate() {
  // The top prize keeps the last slice; the fixed seed gives the others the same order on every device.
  std::vector<double> multipliers = SpinningWheelData::GetDailyWheelRewardMultiplierList();
  const double topPrize = multipliers.back();
  multipliers.pop_back();
  ShuffleExtension::Shuffle(multipliers, 1);
  multipliers.push_back(topPrize);
  // `at` throws if there are more slices than the 16 multipliers. With 600 base coins, the last of
  // 16 slices is worth 60,000.
  for (std::size_t i = 0; i < wheelSlices.size(); ++i)
    wheelSlices[i]->SetCoins(baseCoins * multipliers.at(i));
}

void DailyBonusWheelOverlay::OnDisable() {
  if (skipper->ActiveSelf()) Audio::Stop(AudioNames::count_loop);  // the scene is left in mid-count
  skipper->SetActive(false);
}

void DailyBonusWheelOverlay::Show() {
  if (instance) instance->TryShow();  // the server's time may arrive between two scenes
}

void DailyBonusWheelOverlay::TryShow() {
  // Opening again would draw a new win and restart the animation under a spin in progress.
  if (IsActive()) return;
  if (LoginRewardsHandler::CanClaimReward()) return ShowInternal();
  OnOpened.Invoke();
  shownStreakDay = StreakDayCounter();
  Object().SetActive(true);
  animator->Play("DailyBonusOverlayFadeInOverview");
}

void DailyBonusWheelOverlay::ShowInternal() {
  OnOpened.Invoke();
  // Removed first, since a showing that ended without a claim leaves its listener on, and a second
  // one could raise `OnClosed` twice.
  GotCoinsOverlay::OnClosed.RemoveListener(this, &DailyBonusWheelOverlay::DailyBonusWheelCompleted);
  GotCoinsOverlay::OnClosed.AddListener(this, &DailyBonusWheelOverlay::DailyBonusWheelCompleted);

  if (!ContinuesStreak()) SetStreakDayCounter(0);
  // The day on show includes the spin on offer: 4 stored days show as 5, and a broken streak as 1.
  // The stored count rises only when the button is pressed.
  shownStreakDay = StreakDayCounter() + 1;
  streakDayText->SetText(shownStreakDay > LoginRewardsHandler::MaxDay ? "21+"
                                                                      : std::to_string(shownStreakDay));
  for (Text* text : {wheelBonusText, streakBonusText, totalDailyBonusText}) text->SetText("");

  Object().SetActive(true);
  InitWheel();
  Audio::Play(AudioNames::bonus_game_start);
  animator->Play("DailyBonusOverlayFadeIn");
  spinButton->SetInteractable(true);
}

void DailyBonusWheelOverlay::InitWheel() {
  const int winID = Random::Range(0, static_cast<int>(wheelSlices.size()));
  // 11.25 is half a slice of 22.5 degrees. For slice 0 this gives 292.5 - 180 + 11.25 = 123.75.
  wheelBase->rotation = SpinningWheelData::GetDegreeForWinsliceID(winID) - 180 + 11.25f;
  wheelHolder->rotation = 0;
  wheelWinAmount = wheelSlices[winID]->Coins();
  streakBonusAmount = SpinningWheelData::GetDailyWheelStreakReward(shownStreakDay);
  // A slice of 1,200 on the third day of a streak, which adds 900, makes 2,100.
  totalDailyBonusAmount = wheelWinAmount + streakBonusAmount;
}

void DailyBonusWheelOverlay::SpinButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  SetStreakDayCounter(StreakDayCounter() + 1);
  LoginRewardsHandler::ClaimDay();
  // Stored before the wheel turns, so that quitting in mid-spin does not lose the coins. Added to
  // what is there, so that an older unpaid spin is kept: 2,100 held and 1,500 won make 3,600.
  SetUnclaimedSpin(UnclaimedSpin() + totalDailyBonusAmount);
  animator->Play("DailyBonusOverlaySpinPrepare");
  spinButton->SetInteractable(false);
}

void DailyBonusWheelOverlay::OnStartWheelSpinTrigger() const { wheelAnimation->StartSpinning(); }

void DailyBonusWheelOverlay::OnStartTickingRewardsRoutine() {
  // Keeps a repeated event from running two counts side by side.
  StopAllRoutines();
  StartRoutine(TickRewards());
  StartRoutine(LerpHelper::CallAfter(0.1f, [this] { skipper->SetActive(true); }));
}

Routine DailyBonusWheelOverlay::TickRewards() {
  Audio::Play(AudioNames::number_hit);
  Audio::Play(AudioNames::count_loop);
  // The wheel's win and the streak bonus count up together, and their total follows after a short
  // pause.
  co_await LerpHelper::Interpolate(coinTickTime, LerpEasing::EaseOut, [this](float t) { ShowBonuses(t); });
  co_await LerpHelper::WaitFrames(3);
  co_await LerpHelper::Interpolate(coinTickTime, LerpEasing::EaseOut, [this](float t) { ShowTotal(t); });
  FinishTicking();
}

void DailyBonusWheelOverlay::ShowBonuses(float share) const {
  wheelBonusText->SetText(CoinText(wheelWinAmount * share));
  streakBonusText->SetText(CoinText(streakBonusAmount * share));
}

void DailyBonusWheelOverlay::ShowTotal(float share) const {
  totalDailyBonusText->SetText(CoinText(totalDailyBonusAmount * share));
}

void DailyBonusWheelOverlay::SkipTicking() {
  // Without this the running count would overwrite the final amounts and call `FinishTicking` a
  // second time.
  StopAllRoutines();
  ShowBonuses(1);
  ShowTotal(1);
  FinishTicking();
}

void DailyBonusWheelOverlay::FinishTicking() {
  skipper->SetActive(false);
  Audio::Stop(AudioNames::count_loop);
  Audio::Play(AudioNames::count_end);
  animator->Play("DailyBonusOverlayClaimButtonFadeIn");
}

void DailyBonusWheelOverlay::ClaimButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  PayUnclaimedSpin();
  Hide();
}

void DailyBonusWheelOverlay::PayUnclaimedSpin() {
  const double coins = UnclaimedSpin();
  if (coins <= 0) return;
  // Cleared before the grant, so that a second call finds 0 and pays nothing.
  SetUnclaimedSpin(0);
  GotCoinsOverlay::Grant(coins, CashEarnedType::DailyBonus);
}

void DailyBonusWheelOverlay::DailyBonusWheelCompleted() {
  // Taken off after one call, or coins granted elsewhere later would raise `OnClosed` too.
  GotCoinsOverlay::OnClosed.RemoveListener(this, &DailyBonusWheelOverlay::DailyBonusWheelCompleted);
  OnClosed.Invoke();
}

// Pays nothing; coins of a spin already made stay stored.
void DailyBonusWheelOverlay::CloseButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  OnRemoteActivateGrabEvents.Invoke();
  Hide();
}
