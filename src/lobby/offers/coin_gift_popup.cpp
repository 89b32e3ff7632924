/*
 * Presents one gift of coins and grants it when the player claims it. Show stores the amount that
 * the claim later pays, so a call during a running offer is dropped; it would otherwise replace
 * the amount on display.
 */
#include "lobby/offers/coin_gift_popup.h"

#include "foundation/audio_names.h"
#include "foundation/haptic_feedback_controller.h"
#include "foundation/number_format.h"
#include "lobby/got_coins_overlay.h"
#include "lobby/offers/gift_escrow.h"
#include "platform/audio.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/text.h"

void CoinGiftPopup::Show(std::int64_t coins) {
  Log::Info("Grab free coins: " + std::to_string(coins));
  if (IsLive()) return;
  Audio::Play(AudioNames::special_offer);
  HapticFeedbackController::TriggerFeedback(iOSFeedbackType::ImpactMedium);
  coinAmount = static_cast<double>(coins);
  // A hundred coins count as one dollar here, so 250,000 coins are formatted as 2,500.
  coinsText->SetText("$" + NumberFormat::GroupedCompact(coinAmount / 100));
  coinIcon->picture = coinIcons.at(CoinIconIdSelector::GetId(coinAmount));
  Object().SetActive(true);
  GotCoinsOverlay::instance->Hide();
}

void CoinGiftPopup::OnClaimButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  // Cleared before the grant, so that an interruption between the two steps can't lead to a second
  // payment.
  GiftEscrow::MarkClaimed();
  GotCoinsOverlay::Grant(coinAmount, CashEarnedType::FreeLiveOps);
  Object().SetActive(false);
  OnClosed.Invoke();
}
