/*
 * Shows a full card's reward and pays it when the popup is closed. The amount is worked out anew
 * from `StampData` each time it is needed, so it has to be read before the claimable coins are
 * removed.
 */
#include "lobby/stamps/ui_stamp_reward_popup.h"

#include "backend/playfab_data_sync.h"
#include "foundation/audio_names.h"
#include "foundation/number_converter.h"
#include "foundation/number_format.h"
#include "lobby/got_coins_overlay.h"
#include "lobby/stamps/stamp_data.h"
#include "lobby/stamps/stamp_with_coin_label.h"
#include "lobby/stamps/ui_stamp_popup.h"
#include "platform/audio.h"
#include "platform/image.h"
#include "platform/text.h"

namespace {

double RewardCoins() {
  // Halves go to the even neighbour: 1000.5 becomes 1000, and 1001.5 becomes 1002.
  return NumberFormat::RoundHalfToEven(StampData::GetClaimableStampCoins() / StampData::maxStamps);
}

}  // namespace

void UIStampRewardPopup::ShowReward() {
  coinsText->SetText(NumberConverter::NumberToCoinString(RewardCoins()));
  SetDynamicIcon();
  for (StampWithCoinLabel* slot : stamps) slot->SetActive();
  Audio::Play(AudioNames::win7);
  InternalShow();
}

void UIStampRewardPopup::SetDynamicIcon() {
  iconImage->picture = coinIcons.at(CoinIconIdSelector::GetId(RewardCoins()));
}

void UIStampRewardPopup::CloseButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  if (StampData::CanClaimStampsReward()) {  // a cloud save may have replaced the card meanwhile
    const double rewardCoins = RewardCoins();
    // Taken off the card before the grant, so that another press finds nothing to claim.
    StampData::RemoveClaimableStampCoins();
    GotCoinsOverlay::Grant(rewardCoins, CashEarnedType::Stamps);
    PlayFabDataSync::UploadPlayerPrefKeys(true);
    EventExtension::AddSingleCallListener(GotCoinsOverlay::OnClosed, this, &OnCloseGotCoinsPopup);
  }
  Hide();
  // Raised even when nothing was paid, whereas `OnStampRewardClaimed` waits for the coin overlay
  // to close.
  OnClosed.Invoke();
}

void UIStampRewardPopup::OnCloseGotCoinsPopup() {
  UIStampPopup::OnClosed.Invoke();
  OnStampRewardClaimed.Invoke();
}
