/*
 * Fills and runs the popup that sells the bucket. Show writes the bucket's value and the full or
 * filling state once per opening, while SetupButton is shared between Show and the store's
 * initialisation event, because the store may become ready after the popup has opened. A purchase
 * goes out through PurchaseFlow, and its events come back to hide the loader and, once the bucket
 * is credited, the popup.
 */
#include "lobby/bucket/golden_bucket_maxed_out_popup.h"

#include "foundation/audio_names.h"
#include "foundation/number_converter.h"
#include "lobby/bucket/bucket_handler.h"
#include "lobby/bucket/golden_bucket.h"
#include "lobby/bucket/golden_bucket_info_popup.h"
#include "lobby/shop/purchase_flow.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/input.h"
#include "platform/scene_object.h"
#include "platform/text.h"
#include "services/zoz.h"

void GoldenBucketMaxedOutPopup::Show() {
  if (!instance) return;
  GoldenBucketMaxedOutPopup& popup = *instance;
  popup.InternalShow();
  popup.coinAmountText->SetText(NumberConverter::NumberToCoinString(BucketHandler::BucketCoinValue()));
  popup.bucket->Init();
  const bool full = BucketHandler::BucketMaxedOut();
  // The badge and the two sub texts depend on the same flag, so exactly one of the sub texts is
  // on.
  popup.maxBadge->SetActive(full);
  popup.maxedSubText->SetActive(full);
  popup.fillingSubText->SetActive(!full);
  popup.SetupButton();
}

void GoldenBucketMaxedOutPopup::OnActivated() {
  StandardPopup::OnActivated();
  loader->SetActive(false);
  ListenWhileEnabled(ZOZ::purchase.OnInitialisedEvent, &GoldenBucketMaxedOutPopup::SetupButton);
  ListenWhileEnabled(PurchaseFlow::OnEnded, [this] { loader->SetActive(false); });
  // Credits can be for other shop items too, and those leave the popup open.
  ListenWhileEnabled(PurchaseFlow::OnCredited, [this](ShopItemType type) {
    if (type == ShopItemType::GoldenBucket) Hide();
  });
}

void GoldenBucketMaxedOutPopup::SetupButton() {
  buyButton->SetInteractable(PurchaseFlow::CanBuy());
  // Until the store is ready there is no price to ask for, so the button keeps its earlier text.
  if (PurchaseFlow::IsStoreReady()) {
    buyButtonText->SetText(ShopItemData::GetPriceString(ShopItemType::GoldenBucket));
  }
}

void GoldenBucketMaxedOutPopup::OnLateUpdate() {
  if (Input::BackHeld()) OnCloseButtonPressed();
}

void GoldenBucketMaxedOutPopup::BuyButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  // On before Buy, so that a purchase ending within the call could still switch it off through
  // OnEnded.
  loader->SetActive(true);
  PurchaseFlow::Buy(BucketHandler::StoreID());
}

void GoldenBucketMaxedOutPopup::InfoButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  GoldenBucketInfoPopup::Show();
}

void GoldenBucketMaxedOutPopup::Hide() {
  BucketHandler::RemoveListenerMaxedOutPopup();
  StandardPopup::Hide();
}
