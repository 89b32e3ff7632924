/*
 * Runs the coin shop's screen, from filling its cards to paying out the free gift and the rewarded
 * video. Show fills it at once when the store is ready; otherwise the store's initialised event
 * does so later. Cards are set up before they are ordered, and the gift's state is refreshed each
 * frame once the server time is known. Both gift buttons end in one reward routine, while
 * purchases run elsewhere and report back through events that hide the loader and update the
 * header.
 */
#include "lobby/shop/shop.h"

#include <fmt/format.h>

#include "backend/playfab_data_sync.h"
#include "foundation/audio_names.h"
#include "foundation/qb_network.h"
#include "foundation/qb_time.h"
#include "lobby/bucket/bucket_handler.h"
#include "lobby/bucket/golden_bucket_module.h"
#include "lobby/got_coins_overlay.h"
#include "lobby/offers/live_ops_pack_data.h"
#include "lobby/popups/claim_gift_popup.h"
#include "lobby/popups/rate_us_popup.h"
#include "lobby/shop/purchase_flow.h"
#include "lobby/shop/shop_module.h"
#include "lobby/stamps/stamp_data.h"
#include "lobby/stamps/ui_stamp_popup.h"
#include "platform/audio.h"
#include "platform/frame_clock.h"
#include "platform/input.h"
#include "platform/scene_object.h"
#include "platform/text.h"
#include "services/ads/ad_handler.h"
#include "services/analytics/firebase_event_creator.h"
#include "services/notifications/local_notifications.h"
#include "services/privacy/gdpr_popup.h"
#include "services/privacy/ios_app_tracking_tool.h"
#include "services/privacy/privacy_handler.h"
#include "services/zoz.h"

namespace {

/// A player who has spent more dollars than this sees the biggest pack first.
constexpr double kBigSpenderRevenue = 50;
constexpr int kFirstGiftStamps = 4;

double SecondsSinceLastGift() {
  return (QBTime::Now() - GlobalsAccessor::LastFreeCoinClaimTimestamp()).TotalSeconds();
}

// Clamped at zero, so an elapsed cooldown reads 00:00:00. With 1830 of 7200 seconds gone, 5370
// remain and the text is 01:29:30.
std::string CooldownText() {
  const TimeSpan left =
      TimeSpan::FromSeconds(std::max(Shop::freeGiftCooldown() - SecondsSinceLastGift(), 0.0));
  return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

// The condition is read once, before the loop, because adding a stamp sets AlreadyStampsClaimed.
// The zero-coin stamps bypass the double-stamp event, so four are added even while it runs, one
// short of a full card of five.
void AddFirstGiftStamps() {
  if (!GlobalsAccessor::AlreadyStampsClaimed() && !GlobalsAccessor::FirstFreeGiftClaimed()) {
    StampData::FourFreeStamps = true;
    for (int stamp = 0; stamp < kFirstGiftStamps; ++stamp) StampData::AddFreeStamp();
  }
  GlobalsAccessor::SetFirstFreeGiftClaimed(true);
}

}  // namespace

double Shop::freeGiftCooldown() {
  return GlobalsAccessor::PermaRemoveAdsActive() ? reducedFreeGiftCooldown : _freeGiftCooldown;
}

// Strictly greater: at exactly the cooldown's length the gift is not yet claimable.
bool Shop::CanClaimFreeGift() { return SecondsSinceLastGift() > freeGiftCooldown(); }

void Shop::Show() {
  instance->InternalShow();
  if (PurchaseFlow::IsStoreReady()) {
    instance->Fill();
  } else {
    instance->CheckServerTime();  // the free gift needs no store
  }
  OnInteruptBlinking.Invoke();
}

void Shop::ShowActivityIndicator() { instance->loader->SetActive(true); }

void Shop::HideActivityIndicator() { instance->loader->SetActive(false); }

void Shop::OnActivated() {
  StandardPopup::OnActivated();
  loader->SetActive(false);
  ListenWhileEnabled(ZOZ::purchase.OnInitialisedEvent, &Shop::Fill);
  ListenWhileEnabled(QBTime::OnGotServerTime, [this] { waitingForServerTime = false; });
  ListenWhileEnabled(LiveOpsPackData::OnNewPackReceived, &Shop::SetupCards);
  // Ends the loader that a card's buy button starts, whether the purchase failed or was credited.
  ListenWhileEnabled(PurchaseFlow::OnEnded, &HideActivityIndicator);
  ListenWhileEnabled(PurchaseFlow::OnCredited, &Shop::SetupRemoveAdsDisclaimer);
}

// The wait ends at the next server time event, or when a later Show or Fill finds a received time
// through CheckServerTime.
void Shop::OnFocus(bool hasFocus) {
  if (hasFocus) waitingForServerTime = true;
}

void Shop::Fill() {
  SetupCards();
  OrderCards();
  SetupFreeGift();
  SetupWatchAdCoins();
  SetupRemoveAdsDisclaimer();
  CheckServerTime();
  OnShow.Invoke();
}

void Shop::SetupCards() {
  SetupLiveOpsModule();
  for (ShopModule* module : modules) module->SetupModule();
  goldenBucketModule->SetupModule();
}

// The object has to be activated here, since the module's own setup can only hide it.
void Shop::SetupLiveOpsModule() {
  specialOfferModule->Object().SetActive(LiveOpsPackData::PackIsActive());
  specialOfferModule->SetupModule();
}

// Moving each card to index 0 in turn reverses the list, so A, B, C becomes C, B, A; moving each
// to the end keeps the list's order.
void Shop::OrderCards() {
  const bool biggestFirst = FirebaseEventCreator::LocalLifetimeRevenue > kBigSpenderRevenue;
  for (const ShopModule* module : modules) {
    biggestFirst ? module->Object().SetSiblingIndex(0) : module->Object().SetAsLastSibling();
  }
  specialOfferModule->Object().SetAsLastSibling();  // the bucket's position counts the coin packs alone
  // With a position of 2 the bucket follows two coin packs; putting the special offer at 0
  // afterwards shifts it to index 3.
  goldenBucketModule->Object().SetSiblingIndex(BucketHandler::ShopPosition());
  specialOfferModule->Object().SetSiblingIndex(0);
}

void Shop::SetupFreeGift() {
  const bool ready = CanClaimFreeGift();
  const bool asksForRating = GlobalsAccessor::GamesPlayed() > GlobalsAccessor::firstReviewPromptAfterPlays &&
                             !GlobalsAccessor::HasSeenRateUsPopup();
  freeCoinsActive->SetActive(ready && !asksForRating);
  freeCoinsAndRateUs->SetActive(ready && asksForRating);
  freeCoinsCooldown->SetActive(!ready);
}

void Shop::SetupWatchAdCoins() { watchAdButton->SetActive(ZOZ::ads.IsUnskippableVideoAdReady()); }

// The double-stamp event outranks the other two headers. This also runs after a credited purchase,
// so the header changes while the shop is open.
void Shop::SetupRemoveAdsDisclaimer() {
  const SceneObject* shown = StampData::TwoStampsEventIsActive()       ? doubleStampEventHeader
                             : GlobalsAccessor::PermaRemoveAdsActive() ? baseHeadlineHeader
                                                                       : firstPurchaseHeader;
  for (SceneObject* header : {baseHeadlineHeader, firstPurchaseHeader, doubleStampEventHeader}) {
    header->SetActive(header == shown);
  }
}

void Shop::CheckServerTime() {
  if (QBTime::HasReceivedServerTime() && !QBTime::IsRequestingTimeFromServer() &&
      QBNetwork::InternetReachable) {
    waitingForServerTime = false;
  }
}

void Shop::OnUpdate() {
  freeCoinsCooldownText->SetText(waitingForServerTime ? "Connecting..." : CooldownText());
  // Repeated each frame so that the gift turns claimable as soon as the cooldown has run out.
  if (!waitingForServerTime) SetupFreeGift();
  // Polled only while hidden, so a shown button stays until a reward or a refill checks again.
  if (!watchAdButton->ActiveSelf()) SetupWatchAdCoins();
}

void Shop::OnLateUpdate() {
  // The press that closes the overlay must not close the shop too.
  closeViaEscapeTimer = GotCoinsOverlay::IsActive() ? 0.5f : closeViaEscapeTimer - FrameClock::DeltaTime();
  if (closeViaEscapeTimer <= 0 && Input::BackHeld() && !UIStampPopup::IsActive() &&
      !RateUsPopup::IsActive()) {
    OnCloseButtonPressed();
  }
}

void Shop::ClaimFreeGiftButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  Reward2HourGift();
}

void Shop::ClaimFreeGiftAndRateUsButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  RateUsPopup::Show([this] { Reward2HourGift(); });
}

void Shop::Reward2HourGift() {
  ClaimGiftPopup::wasShownThisSession = false;
  GotCoinsOverlay::Grant(kFreeGiftCoins, CashEarnedType::TimedBonus, CoinAnimType::Gift);
  // The claim time must be set before SetupFreeGift, which reads it to switch to the cooldown
  // form.
  GlobalsAccessor::SetLastFreeCoinClaimTimestamp(QBTime::Now());
  OnFreeGiftCooldown.Invoke();
  AddFirstGiftStamps();
  PlayFabDataSync::UploadPlayerPrefKeys(true);
  LocalNotifications::ScheduleFreeCoinsNotification();
  OnSetMenuBubble.Invoke();
  SetupFreeGift();
}

void Shop::WatchAdButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  AdHandler::ShowRewardedAd(AdWatchedType::WatchAd, &RewardVideo);
}

// Static with an instance check, so the coins are granted even if the shop is gone when the ad
// ends.
void Shop::RewardVideo() {
  GotCoinsOverlay::Grant(kVideoCoins, CashEarnedType::Ads, CoinAnimType::Coins1);
  if (instance) instance->SetupWatchAdCoins();
  if (IOSAppTrackingTool::NeedToAskForPermission()) {
    // Waits for the coin overlay to close, so that the consent popup does not open over it.
    EventExtension::AddSingleCallListener(GotCoinsOverlay::OnClosed, &CheckForPrivacyPopups);
  }
  PlayFabDataSync::UploadPlayerPrefKeys(true);
}

void Shop::CheckForPrivacyPopups() {
  if (GlobalsAccessor::UserWithinEU() &&
      PrivacyHandler::GetSavedUserConsentState() == PrivacyHandler::UserConsentStates::NotAsked) {
    GDPRPopup::Show(false);
  }
}
