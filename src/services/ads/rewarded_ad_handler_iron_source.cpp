/*
 * Works out from the ad network's separate events whether a rewarded video earned its reward, and
 * reports that through the callback given to `ShowAd`. A reward that comes during the ad is held
 * until the close, while one that comes after it is reported immediately. `getReward` and
 * `adIsShowing` carry this state from one event to the next.
 */
#include "services/ads/rewarded_ad_handler_iron_source.h"

#include "platform/ad_network.h"
#include "platform/log.h"
#include "platform/services.h"
#include "services/ads/ad_manager.h"

namespace MobileGameFramework::Ads {
namespace {

void VideoAvailabilityChangedEvent(bool available) {
  Log::Info(std::string("VideoAvailabilityChangedEvent: ") + (available ? "True" : "False"));
}

void VideoStartEvent() {
  Log::Info("VideoStartEvent");
  // The manager's opened event is raised here, at the start of the video, and not in
  // `RewardedVideoAdOpenedEvent`.
  AdManager::instance.OnUnskippableVideoAdOpened();
}

void VideoEndEvent() { Log::Info("VideoEndEvent"); }

}  // namespace

RewardedAdHandlerIronSource::RewardedAdHandlerIronSource() {
  using Self = RewardedAdHandlerIronSource;
  // Subscribes at construction, and so before `Init` starts the network.
  auto& network = Services::Get<AdNetwork>();
  network.onRewardedVideoAdOpenedEvent.AddListener(this, &Self::RewardedVideoAdOpenedEvent);
  network.onRewardedVideoAdRewardedEvent.AddListener(this, &Self::RewardedVideoAdRewardedEvent);
  network.onRewardedVideoAdClosedEvent.AddListener(this, &Self::RewardedVideoAdClosedEvent);
  network.onRewardedVideoAvailabilityChangedEvent.AddListener(VideoAvailabilityChangedEvent);
  network.onRewardedVideoAdStartedEvent.AddListener(VideoStartEvent);
  network.onRewardedVideoAdEndedEvent.AddListener(VideoEndEvent);
  network.onRewardedVideoAdShowFailedEvent.AddListener(this, &Self::RewardedVideoAdShowFailedEvent);
}

void RewardedAdHandlerIronSource::Init(const std::string& adID) {
  Services::Get<AdNetwork>().Init(adID, {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Offerwall});
}

void RewardedAdHandlerIronSource::ShowAd(std::function<void(bool)> callback) {
  OnVideoFinishedcallback = std::move(callback);
  // Without this reset, a reward from the previous video would make this one count as earned even
  // if it is closed early.
  getReward = false;
  Services::Get<AdNetwork>().ShowRewardedVideo();
}

bool RewardedAdHandlerIronSource::IsReady() const {
  return Services::Get<AdNetwork>().IsRewardedVideoAvailable();
}

void RewardedAdHandlerIronSource::RewardedVideoAdOpenedEvent() {
  Log::Info("RewardedVideoAdOpenedEvent");
  adIsShowing = true;
}

void RewardedAdHandlerIronSource::RewardedVideoAdRewardedEvent() {
  Log::Info("RewardedVideoAdRewardedEvent");
  getReward = true;
  // While the ad is open, the close event will report the reward. After the close nothing else
  // would, so it is reported here: the caller first gets false from the close, then true from this
  // line.
  if (!adIsShowing) Report(true);
}

void RewardedAdHandlerIronSource::RewardedVideoAdClosedEvent() {
  Log::Info("RewardedVideoAdClosedEvent");
  adIsShowing = false;
  Report(getReward);
}

void RewardedAdHandlerIronSource::RewardedVideoAdShowFailedEvent() {
  Log::Info("RewardedVideoAdShowFailedEvent");
  Report(false);
}

void RewardedAdHandlerIronSource::Report(bool isEarned) {
  // The callback outlasts an abort, since the reward may still follow the close.
  const auto callback = isEarned ? std::exchange(OnVideoFinishedcallback, {}) : OnVideoFinishedcallback;
  // A local copy is called, so the callback may start another ad, which replaces the member,
  // without destroying itself while it runs.
  if (callback) callback(isEarned);
}

}  // namespace MobileGameFramework::Ads
