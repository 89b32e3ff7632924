/*
 * Draws the bucket's card in the shop and sells the bucket from it. UpdateUI redraws the card
 * whenever the bucket's value or the purchase segment changes, and never touches whether the
 * buttons take taps. That is left to OnEnable, which locks them while the store is not ready, and
 * to SetupModule, which unlocks them.
 */
#include "lobby/bucket/golden_bucket_module.h"

#include "backend/playfab_segments.h"
#include "foundation/audio_names.h"
#include "foundation/number_converter.h"
#include "lobby/bucket/bucket_handler.h"
#include "lobby/bucket/golden_bucket.h"
#include "lobby/bucket/golden_bucket_info_popup.h"
#include "lobby/shop/purchase_flow.h"
#include "lobby/shop/shop.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/scene_object.h"
#include "platform/text.h"

void GoldenBucketModule::OnEnable() {
  ListenWhileEnabled(BucketHandler::OnBucketValueChanged, &GoldenBucketModule::UpdateUI);
  ListenWhileEnabled(PlayFabSegments::OnPurchaseSegmentChanged, &GoldenBucketModule::UpdateUI);
  // With a ready store nothing is locked here, and drawing is left to SetupModule and the two
  // events above.
  if (PurchaseFlow::IsStoreReady()) return;
  UpdateUI();
  SetInteractable(false);
}

void GoldenBucketModule::SetupModule() {
  UpdateUI();
  SetInteractable(true);
}

void GoldenBucketModule::UpdateUI() {
  bucket->Init();
  maxBadge->SetActive(BucketHandler::BucketMaxedOut());
  coinsText->SetText(NumberConverter::NumberToCoinString(BucketHandler::BucketCoinValue()));
  button->SetActive(PurchaseFlow::CanBuy());
  if (PurchaseFlow::IsStoreReady())
    priceText->SetText(ShopItemData::GetPriceString(ShopItemType::GoldenBucket));
}

// Two buttons start the purchase, so both must change together, or one would still react while the
// other is locked.
void GoldenBucketModule::SetInteractable(bool value) {
  buyButton->SetInteractable(value);
  backgroundBuyButton->SetInteractable(value);
}

void GoldenBucketModule::ItemButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  Shop::ShowActivityIndicator();
  PurchaseFlow::Buy(BucketHandler::StoreID());
}

void GoldenBucketModule::InfoButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  GoldenBucketInfoPopup::Show();
}
