/*
 * Loads an interstitial, shows it on request, and loads the next as soon as that one closes or
 * fails to show. `Init` subscribes to the network's events before the first load, so that no
 * answer to it is missed. An ad that stays unused for too long is loaded anew when the caller asks
 * for the check.
 */
#include "services/ads/interstitial_ad_handlers.h"

#include <fmt/format.h>

#include "platform/ad_network.h"
#include "platform/log.h"
#include "platform/services.h"

namespace MobileGameFramework::Ads {
namespace {

constexpr int kStaleMinutes = 60;

bool CheckIsStale(DateTime loadedTime) {
  // The cast drops the fraction, so 59.9 minutes count as 59 and are not yet stale, while 60.0
  // are.
  const auto minutes = static_cast<std::int64_t>((DateTime::Now() - loadedTime).TotalMinutes());
  Log::Info(fmt::format("Interstitial loaded for {} minutes.", minutes));
  return minutes >= kStaleMinutes;
}

void InterstitialLoadFailedEvent(const AdError& error) {
  Log::Info(
      fmt::format("InterstitialLoadFailedEvent, code: {}, description : {}", error.code, error.description));
}

}  // namespace

void InterstitialAdHandlerSupersonic::Init(const std::string&) {
  using Self = InterstitialAdHandlerSupersonic;
  auto& network = Services::Get<AdNetwork>();
  network.onInterstitialAdLoadFailedEvent.AddListener(InterstitialLoadFailedEvent);
  network.onInterstitialAdShowSucceededEvent.AddListener([] { Log::Info("InterstitialShowSuccessEvent"); });
  network.onInterstitialAdShowFailedEvent.AddListener(this, &Self::InterstitialShowFailEvent);
  network.onInterstitialAdClickedEvent.AddListener([] { Log::Info("InterstitialAdClickedEvent"); });
  network.onInterstitialAdClosedEvent.AddListener(this, &Self::AdCompleted);
  Load();
}

void InterstitialAdHandlerSupersonic::Load() {
  // Taken at the request, so the age includes the time that the load itself needs.
  interstitialLoadedTime = DateTime::Now();
  Services::Get<AdNetwork>().LoadInterstitial();
}

void InterstitialAdHandlerSupersonic::ShowAd(Action callback) {
  OnAdClosed = std::move(callback);
  Services::Get<AdNetwork>().ShowInterstitial();
}

bool InterstitialAdHandlerSupersonic::IsReady() const {
  return Services::Get<AdNetwork>().IsInterstitialReady();
}

void InterstitialAdHandlerSupersonic::CheckIfInterstitialNeedsReload() {
  if (CheckIsStale(interstitialLoadedTime)) Load();
}

void InterstitialAdHandlerSupersonic::AdCompleted() {
  Load();
  // The member is emptied before the call, so a callback that shows another ad can store its own,
  // and a repeated close event runs nothing.
  if (const Action callback = std::exchange(OnAdClosed, {})) callback();
}

void InterstitialAdHandlerSupersonic::InterstitialShowFailEvent(const AdError& error) {
  Log::Info(
      fmt::format("InterstitialShowFailEvent, code :  {}, description : {}", error.code, error.ToString()));
  // A failed show ends like a close, so the caller still gets its callback and the next ad is
  // loaded.
  AdCompleted();
}

void InterstitialAdHandlerFacebook::CheckIfInterstitialNeedsReload() {
  // This class has no ad to reload, so only the clock restarts.
  if (CheckIsStale(interstitialLoadedTime)) interstitialLoadedTime = DateTime::Now();
}

}  // namespace MobileGameFramework::Ads
