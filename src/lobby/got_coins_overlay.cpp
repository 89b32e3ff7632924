/*
 * Shows a grant of coins that are in the balance already. SetUp turns the displayed balance back
 * to its value before the grant and switches on a reward animation. When that ends, CountUp runs
 * the two counters and starts the coin burst, which drives TickUpCashBalance and at last
 * AllCoinsArrivedFinished, where closing becomes possible. beforeCash and diffCash carry the
 * amounts through these steps, and EndReward clears up whatever step was reached.
 */
#include "lobby/got_coins_overlay.h"

#include <cmath>

#include "foundation/audio_names.h"
#include "foundation/coin_balance.h"
#include "foundation/coins_explosion_target.h"
#include "foundation/events.h"
#include "foundation/haptic_feedback_controller.h"
#include "foundation/lerp_helper.h"
#include "foundation/number_converter.h"
#include "foundation/number_transition.h"
#include "foundation/qb_tween.h"
#include "lobby/stamps/stamp_data.h"
#include "lobby/stamps/ui_stamp_popup.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/input.h"
#include "platform/text.h"

namespace {

struct Tier {
  double packCoins;
  double liveOpsCoins;
  CoinAnimType type;
};

// Must stay sorted from the largest threshold down, since TypeFor takes the first tier that the
// amount reaches. The two columns can disagree: 800,000 coins give Bag by liveOpsCoins but Coins3
// by packCoins.
constexpr std::array<Tier, 5> kTiers{{
    {11'250'000, 7'875'000, CoinAnimType::Tresor},
    {3'000'000, 1'975'000, CoinAnimType::Suitcase},
    {900'000, 787'500, CoinAnimType::Bag},
    {375'000, 375'000, CoinAnimType::Coins3},
    {150'000, 150'000, CoinAnimType::Coins2},
}};

constexpr float kCountSeconds = 0.75f;

// The member pointer selects the column to compare with. An amount below the last threshold, such
// as 149,999, gets Coins1.
CoinAnimType TypeFor(double amount, double Tier::*threshold) {
  for (const Tier& tier : kTiers) {
    if (amount >= tier.*threshold) return tier.type;
  }
  return CoinAnimType::Coins1;
}

}  // namespace

CoinAnimType GotCoinsOverlay::AmountToTypeConvert(double amount) { return TypeFor(amount, &Tier::packCoins); }

CoinAnimType GotCoinsOverlay::AmountToLiveOpsTypeConvert(double amount) {
  return TypeFor(amount, &Tier::liveOpsCoins);
}

bool GotCoinsOverlay::IsActive() { return instance && instance->SceneObjectActive(); }

void GotCoinsOverlay::Grant(double coinAmount, CashEarnedType reason, std::optional<CoinAnimType> type) {
  if (instance) GlobalsAccessor::PrepareForGotCoinTicking();  // between two scenes no coin would ever land
  // Credited before the show, because SetUp finds the old balance by subtracting the grant from
  // the current cash. With no overlay present, Show returns at once and the coins are still
  // credited.
  GlobalsAccessor::AddCashWithEvent(coinAmount, reason);
  Show(coinAmount, type);
}

void GotCoinsOverlay::Show(double coinAmount, std::optional<CoinAnimType> type) {
  if (!instance) return;
  instance->InternalShow();
  instance->SetUp(coinAmount, type.value_or(AmountToTypeConvert(coinAmount)));
  OnOpened.Invoke();
}

void GotCoinsOverlay::SetUp(double coinAmount, CoinAnimType type) {
  EndReward();  // a second grant may come while the first is still shown
  coinBalance->Object().SetActive(false);
  beforeCash = GlobalsAccessor::Cash() - coinAmount;
  diffCash = coinAmount;
  coinBalance->ManualCoinAmountSet(beforeCash);
  coinBalanceText->SetText(NumberConverter::ShowTotalCurrency(beforeCash, false));

  for (Text* text : {coinAmountText, dollarAmountText, tapToContinueText}) text->Object().opacity = 0;
  tapToContinueButton->SetInteractable(false);

  activeCoinAnim = coinGains.at(static_cast<std::size_t>(type));
  // Registered before the animation is switched on, so that its end can't be missed.
  EventExtension::AddSingleCallListener(CoinAnimationFinished::OnAnimationFinished, this,
                                        &GotCoinsOverlay::CountUp);
  activeCoinAnim->SetActive(true);
  Audio::Play(AudioNames::get_coins);
  HapticFeedbackController::TriggerFeedback(iOSFeedbackType::Success);
}

void GotCoinsOverlay::CountUp() {
  coinAmountText->Object().opacity = dollarAmountText->Object().opacity = 1;
  NumberTransition::FromTo(0, diffCash, coinAmountText, "+", "", kCountSeconds, true);
  NumberTransition::FromToCash(0, diffCash, dollarAmountText, "(", ")", kCountSeconds);
  coinBalance->Object().SetActive(true);
  coinsExplosionTarget->Object().SetActive(true);
  coinsExplosionTarget->Init(diffCash);
}

void GotCoinsOverlay::TickUpCashBalance(float relativeProgress) const {
  // Partial progress is rounded to whole coins, and at 1 the exact amount is used, so the display
  // ends on the true balance. For 1,001 coins, a progress of 0.5 gives 500.5, which rounds to the
  // even 500 in the default rounding mode.
  const double landed = relativeProgress < 1 ? std::nearbyint(diffCash * relativeProgress) : diffCash;
  coinBalance->ManualCoinAmountSet(beforeCash + landed);
}

void GotCoinsOverlay::AllCoinsArrivedFinished() {
  coinBalance->anim->Play(CoinBalance::kCompletedState);
  QBTween::FadeIn(tapToContinueText->Object(), 2, 0, QBTween::EaseType_linear, 1, false);
  // The button unlocks a quarter of a second after the last coin. This holds off the back key too,
  // as OnLateUpdate checks the same button.
  StartRoutine(LerpHelper::CallAfter(0.25f, [this] { tapToContinueButton->SetInteractable(true); }));
}

void GotCoinsOverlay::OnLateUpdate() {
  if (tapToContinueButton->Interactable() && Input::BackHeld()) OnTappedForContinuePressed();
}

void GotCoinsOverlay::OnTappedForContinuePressed() {
  Audio::Play(AudioNames::ButtonTap);
  Hide();
}

// Runs on closing and also before each new show, so it has to cope with no animation being active.
// Removing the listener keeps an abandoned reward from triggering CountUp during the next one, and
// the exchange leaves a null pointer, so a repeated call skips the switch-off.
void GotCoinsOverlay::EndReward() {
  QBTween::Stop(tapToContinueText->Object());
  CoinAnimationFinished::OnAnimationFinished.RemoveListenersOf(this);
  coinsExplosionTarget->Object().SetActive(false);
  if (activeCoinAnim) std::exchange(activeCoinAnim, nullptr)->SetActive(false);
}

void GotCoinsOverlay::Hide() {
  EndReward();
  StandardPopup::Hide();
  if (StampData::numberOfStampAnimatons > 0) UIStampPopup::Show();
  OnClosed.Invoke();
}
