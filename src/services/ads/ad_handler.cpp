/*
 * Shows full-screen ads around two stored callbacks, one for the reward and one for the end. The
 * static entry points go through Initialize, which stores the callbacks and switches the handler's
 * object on, then show the loader, mute the music and call ZOZ::ads, unless DebugSkipAds cuts this
 * short. A finished rewarded video runs the reward and an aborted one the end callback, both
 * through EndWith, which also hides the loader and restores the music.
 */
#include "services/ads/ad_handler.h"

#include <map>

#include "foundation/globals_accessor.h"
#include "foundation/lerp_helper.h"
#include "foundation/qb_network.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "services/analytics/analytics_handler_adjust.h"
#include "services/analytics/firebase_event_creator.h"
#include "services/zoz.h"

namespace {

constexpr float kSkippedAdSeconds = 2;

// Needs an entry for each type that a rewarded ad is shown with: TrackAdWatched uses at(), which
// throws for a missing one, and it runs before the reward.
const std::map<AdWatchedType, std::string> adWatchedTrackingString = {
    {AdWatchedType::WatchAd, "shop"},
    {AdWatchedType::ClaimGift, "claim_gift"},
    {AdWatchedType::Gameplay, "gameplay"},
};

void SetMusicVolume(float volume) { Audio::SetCategoryVolume("Music", volume); }

}  // namespace

void AdHandler::OnCreate() {
  // Not only while enabled: the reward may come after the close has switched the handler off.
  ZOZ::ads.OnUnskippableVideoAdFinishedEvent.AddListener(this, &AdHandler::OnRewardedVideoAdFinished);
}

void AdHandler::OnEnable() {
  ListenWhileEnabled(ZOZ::ads.OnUnskippableVideoAdAbortedEvent, &AdHandler::OnRewardedVideoAdAborted);
  ListenWhileEnabled(ZOZ::ads.OnInterstitialAdClosedEvent, &AdHandler::OnInterstitialAdFinished);
}

bool AdHandler::CanShowRewardedAd() {
  return ZOZ::ads.IsUnskippableVideoAdReady() && QBNetwork::InternetReachable;
}

void AdHandler::ShowRewardedAd(AdWatchedType watchedType, Action reward, Action end) {
  // Kept until the video has finished, when TrackAdWatched reads it.
  currentAdwatchedType = watchedType;
  if (instance->Initialize(std::move(reward), std::move(end))) instance->ShowRewardedAd();
}

void AdHandler::ShowInterstitialAd(Action end) {
  if (instance->Initialize({}, std::move(end))) instance->ShowInterstitial();
}

bool AdHandler::Initialize(Action reward, Action end) {
  rewardAction = std::move(reward);
  endAction = std::move(end);
  Object().SetActive(true);
  if (!Object().ActiveInHierarchy()) Log::Info("AdHandlerGO is not active");
  // Switching the object on is not enough while a parent is inactive. The callers then start no
  // ad.
  return Object().ActiveInHierarchy();
}

void AdHandler::ShowRewardedAd() {
  // Pays the reward at once, with no loader and no wait, and is tracked like a watched ad.
  if (DebugSkipAds) return OnRewardedVideoAdFinished();
  ShowLoader();
  SetMusicVolume(0);
  ZOZ::ads.ShowUnskippableVideoAd();
}

void AdHandler::ShowInterstitial() {
  Log::Info("Show interstitial");
  ShowLoader();
  if (DebugSkipAds) {
    Log::Info("Debug skip");
    StartRoutine(LerpHelper::CallAfter(kSkippedAdSeconds, [this] { OnInterstitialAdFinished(); }));
    return;
  }
  SetMusicVolume(0);
  ZOZ::ads.ShowInterstitialAd();
}

void AdHandler::ShowLoader() const { loader->SetActive(true); }

// Switching the object off also ends the listeners of OnEnable, which the next Initialize brings
// back. The one from OnCreate stays.
void AdHandler::HideLoader() const {
  loader->SetActive(false);
  Object().SetActive(false);
}

void AdHandler::TrackAdWatched() {
  FirebaseEventCreator::LogEvent("Rewarded_Video",
                                 {{"type", adWatchedTrackingString.at(currentAdwatchedType)}});
  ZOZ::analytics.TrackEvent(AnalyticsHandlerAdjust::AD_WATCHED);
}

void AdHandler::OnRewardedVideoAdFinished() {
  TrackAdWatched();
  EndWith(rewardAction);
}

void AdHandler::OnRewardedVideoAdAborted() {
  Log::Info("Ad was aborted");
  EndWith(endAction);
}

void AdHandler::EndWith(Action& action) const {
  // The member is emptied before its callback runs, so a repeated event finds nothing to run a
  // second time.
  if (action) Guarded(std::exchange(action, {}));  // the cover comes down whatever happens
  HideLoader();
  // Read from the globals at this point, so a volume changed during the ad is respected.
  SetMusicVolume(GlobalsAccessor::MusicVolume());
}
