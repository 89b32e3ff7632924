/*
 * Opens the offer popup from a pack's text, fills in its picture, coins and price, and hands the
 * same text to the purchase flow when the player buys. Updates keep the timer and the buy button
 * current, while the purchase flow's events stop the spinner or close the popup.
 */
#include "lobby/offers/special_offer_popup.h"

#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "foundation/haptic_feedback_controller.h"
#include "foundation/number_format.h"
#include "lobby/offers/live_ops_pack_data.h"
#include "lobby/shop/purchase_flow.h"
#include "lobby/stamps/ui_stamp_popup.h"
#include "platform/audio.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/text.h"

void SpecialOfferPopup::Open(const std::string& packText) {
  Log::Info("Grab offerString: " + packText);
  // An offer already on show keeps its place; the second text is dropped.
  if (SceneObjectActive()) return;
  // It sounds before it knows whether the text is a pack.
  Audio::Play(AudioNames::special_offer);
  HapticFeedbackController::TriggerFeedback(iOSFeedbackType::ImpactMedium);
  HapticFeedbackController::TriggerFeedback(iOSFeedbackType::Success);
  const std::optional<LiveOpsPack> pack = LiveOpsPack::Parse(packText);
  if (!pack) return Log::Info("fail");
  Log::Info("PACK = " + LiveOpsPackData::CurrentLiveOpsPack());

  offerString = packText;
  spinner->SetActive(false);
  Fill(*pack);
  GlobalsAccessor::SetHasSeenLiveOpsPack(true);
  // Called by hand so that the timer and the buy button are set before the popup shows.
  OnUpdate();
  InternalShow();
  OnToggleSpecialOffer.Invoke(true);
  OnOpen.Invoke();
}

void SpecialOfferPopup::Fill(const LiveOpsPack& pack) {
  coinIcon->picture = coinIcons.at(LiveOpsPackData::PricePointToIndex(pack.PricePoint()));
  // A pack at 4.99 with a bonus of 50 strikes out 75,000 and offers 112,500.
  coinsBaseText->SetText("<s>" + NumberFormat::Grouped(pack.BaseCoins()) + "</s><sprite=0>");
  bonusText->SetText("+ " + NumberFormat::General(pack.bonus) + "% BONUS");
  coinsNewText->SetText(NumberFormat::Grouped(pack.RewardCoins()) + "<sprite=0>");
  // Without a ready store, the dollar price spelled in the product's id stands in for the store's
  // price string.
  buyButtonText->SetText(PurchaseFlow::IsStoreReady()
                             ? ShopItemData::GetPriceString(ShopItemData::GetItemTypeFromStoreID(pack.packID))
                             : "$" + NumberFormat::General(pack.Price()));
}

void SpecialOfferPopup::OnActivated() {
  StandardPopup::OnActivated();
  ListenWhileEnabled(PurchaseFlow::OnEnded, [this] { spinner->SetActive(false); });
  ListenWhileEnabled(PurchaseFlow::OnCredited, [this](ShopItemType type) {
    // Other products can be credited while this popup is open, and they must not close it.
    if (!ShopItemData::IsLiveOps(type)) return;
    Hide();
    StandardPopup::OnClosed.Invoke();
  });
}

void SpecialOfferPopup::OnUpdate() {
  buttonBuy->SetActive(PurchaseFlow::CanBuy());
  timerText->SetText(LiveOpsPackData::RemainingTimeText());
}

void SpecialOfferPopup::OnLateUpdate() {
  // While the stamp popup is active, the back key leaves this popup alone.
  if (Input::BackHeld() && !UIStampPopup::IsActive()) OnCloseButtonPressed();
}

void SpecialOfferPopup::OnBuyButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  spinner->SetActive(true);
  PurchaseFlow::BuyPack(offerString, PurchaseFlow::Seller::SpecialOffer);
}
