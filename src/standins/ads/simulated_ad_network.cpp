/*
 * Plays simulated ads on the AdScreen service and reports their course through the network's
 * events. Events are posted to the main thread and not raised inside the call, so a caller gets
 * control back before its listeners run. One ad is shown at a time, guarded by isShowing.
 */
#include "standins/ads/simulated_ad_network.h"

#include "platform/device.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/services.h"

namespace {

const AdError kNoAd{1, "No ad is ready"};

}  // namespace

// The arguments are copied into the posted action but the event is held by reference, so it has to
// outlive the post.
template <class... Args>
void SimulatedAdNetwork::RaiseLater(Event<Args...>& event, Args... args) {
  MainThread::Post(this, [&event, args...] { event.Invoke(args...); });
}

void SimulatedAdNetwork::Init(const std::string& appKey, const std::vector<AdUnit>&) {
  // With an empty key the network never counts as started, and CanShow stays false.
  isStarted = !appKey.empty();
  RaiseLater(onRewardedVideoAvailabilityChangedEvent, CanShow());
}

void SimulatedAdNetwork::SetConsent(bool consent) {
  Log::Info(consent ? "Ads may be personalised" : "Ads must not be personalised");
}

bool SimulatedAdNetwork::CanShow() const {
  return isStarted && !isShowing && Services::Get<Device>().IsOnline();
}

void SimulatedAdNetwork::ShowRewardedVideo() {
  if (!IsRewardedVideoAvailable()) return RaiseLater(onRewardedVideoAdShowFailedEvent, kNoAd);
  const auto reward = [this] {
    RaiseLater(onRewardedVideoAdEndedEvent);
    RaiseLater(onRewardedVideoAdRewardedEvent, std::string("DefaultRewardedVideo"));
  };
  Show({.seconds = kRewardedSeconds, .isRewarded = true, .onPlayedToEnd = reward},
       onRewardedVideoAdClosedEvent);
  RaiseLater(onRewardedVideoAdOpenedEvent);
  RaiseLater(onRewardedVideoAdStartedEvent);
}

void SimulatedAdNetwork::ShowInterstitial() {
  if (!IsInterstitialReady()) return RaiseLater(onInterstitialAdShowFailedEvent, kNoAd);
  isInterstitialLoaded = false;
  Show({.seconds = kInterstitialSeconds}, onInterstitialAdClosedEvent);
  RaiseLater(onInterstitialAdShowSucceededEvent);
}

void SimulatedAdNetwork::Show(AdScreen::Showing showing, Event<>& closedEvent) {
  isShowing = true;
  showing.number = shownCount++;
  showing.onClosed = [this, &closedEvent] {
    // Cleared before the closed event is posted, so a listener can show the next ad.
    isShowing = false;
    RaiseLater(closedEvent);
  };
  Services::Get<AdScreen>().Show(std::move(showing));
}
