/*
 * Fills one card and keeps a live-ops card in step with the current pack. Setup shows coins from
 * the catalogue or from the pack, then enables buying if the store is ready. The pack's text is
 * kept from setup, compared each frame and handed over on purchase, so the card sells what it
 * shows.
 */
#include "lobby/shop/shop_module.h"

#include "foundation/audio_names.h"
#include "foundation/number_converter.h"
#include "foundation/number_format.h"
#include "lobby/offers/live_ops_pack_data.h"
#include "lobby/shop/purchase_flow.h"
#include "lobby/shop/shop.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/scene_object.h"
#include "platform/text.h"

// Covers the wait for the store; once that is ready, the shop's own fill sets up the cards.
void ShopModule::OnEnable() {
  if (!PurchaseFlow::IsStoreReady()) SetupModule();
}

void ShopModule::SetupModule() {
  if (ShopItemData::IsCoinPack(shopItemType)) {
    ShowCoins(ShopItemData::GetBaseCoinReward(shopItemType),
              ShopItemData::GetBonusPercentString(shopItemType),
              ShopItemData::GetFinalCoinReward(shopItemType));
  } else if (LiveOpsPackData::PackIsActive()) {
    ShowLiveOpsPack();
  } else {
    return Object().SetActive(false);
  }
  // The price is read only when the store is ready, because GetPriceString throws before that.
  // Until then the coins show with both buttons disabled.
  const bool ready = PurchaseFlow::IsStoreReady();
  if (ready) priceText->SetText(ShopItemData::GetPriceString(shopItemType));
  buyButton->SetInteractable(ready);
  backgroundBuyButton->SetInteractable(ready);
}

void ShopModule::ShowLiveOpsPack() {
  packText = LiveOpsPackData::CurrentLiveOpsPack();
  const LiveOpsPack pack = LiveOpsPackData::Pack();
  // OnUpdate and BuyButtonPressed recognise a live-ops card by this type, so it follows the pack's
  // id.
  shopItemType = ShopItemData::GetItemTypeFromStoreID(pack.packID);
  icon->picture = liveOpsIconSprites.at(LiveOpsPackData::PricePointToIndex(pack.PricePoint()));
  ShowCoins(pack.BaseCoins(), NumberFormat::General(pack.bonus), pack.RewardCoins());
}

void ShopModule::ShowCoins(double baseCoins, const std::string& bonus, double finalCoins) {
  oldCoinAmountText->SetText(NumberConverter::NumberToCoinString(baseCoins, true));
  bonusPercentText->SetText("+" + bonus + "% BONUS");
  newCoinAmountText->SetText(NumberConverter::NumberToCoinString(finalCoins));
}

void ShopModule::OnUpdate() {
  if (!ShopItemData::IsLiveOps(shopItemType)) return;
  // Setup hides the card if the pack has expired, or refills it if another has replaced it.
  if (!LiveOpsPackData::PackIsActive() || packText != LiveOpsPackData::CurrentLiveOpsPack()) SetupModule();
  timerText->SetText(LiveOpsPackData::RemainingTimeText());
}

void ShopModule::BuyButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  Shop::ShowActivityIndicator();
  if (ShopItemData::IsLiveOps(shopItemType)) {
    PurchaseFlow::BuyPack(packText, PurchaseFlow::Seller::Shop);
  } else {
    PurchaseFlow::Buy(ShopItemData::GetStoreID(shopItemType));
  }
}
