/*
 * Passes ad requests to one rewarded and one interstitial handler, and turns their callbacks into
 * events. `Init` must come first, then `InitAdNetworks`. The ids are copied in `Init`, so a
 * platform set after that no longer changes them.
 */
#include "services/ads/ad_manager.h"

#include "services/ads/interstitial_ad_handlers.h"
#include "services/ads/rewarded_ad_handler_iron_source.h"
#include "services/framework/current_platform.h"

namespace MobileGameFramework::Ads {
namespace {

const std::string& PlatformID(const AdConfigurationData& placement) {
  // A platform other than these two, the editor included, takes the iOS id.
  if (CurrentPlatform::Is(CurrentPlatform::ANDROID)) return placement.androidID;
  return CurrentPlatform::Is(CurrentPlatform::FIREOS) ? placement.kindleFireID : placement.iOSID;
}

}  // namespace

AdManager AdManager::instance;

void AdManager::Init(const AdConfiguration& configuration) {
  unskippableVideoHandler = std::make_unique<RewardedAdHandlerIronSource>();
  interstitialAdHandler = std::make_unique<InterstitialAdHandlerSupersonic>();
  rewardedAdID = PlatformID(configuration.rewardedAd);
  interstitialAdID = PlatformID(configuration.intersitialAd);
}

void AdManager::InitAdNetworks() {
  if (!unskippableVideoHandler) return;
  // The rewarded handler goes first, because its `Init` starts the network from which the
  // interstitial one then loads.
  unskippableVideoHandler->Init(rewardedAdID);
  interstitialAdHandler->Init(interstitialAdID);
}

IInterstitialAdHandler& AdManager::Interstitials() const {
  // Before `Init` the id is still empty too, so this throws instead of dereferencing a null
  // handler.
  if (interstitialAdID.empty())
    throw MissingValueInConfigurationException("interstitialAdID not found in AdConfiguration");
  return *interstitialAdHandler;
}

IUnskippableVideoAdHandler& AdManager::Videos() const {
  if (rewardedAdID.empty())
    throw MissingValueInConfigurationException("rewardedAdID not found in AdConfiguration");
  return *unskippableVideoHandler;
}

void AdManager::ShowInterstitialAd() {
  Interstitials().ShowAd([this] { OnInterstitialAdClosedEvent.Invoke(); });
}

void AdManager::ShowUnskippableVideoAd() {
  // Fetched before the flag is set, so that a missing id throws with `rewardedAdIsShowing` still
  // false.
  IUnskippableVideoAdHandler& videos = Videos();
  rewardedAdIsShowing = true;
  videos.ShowAd([this](bool finished) { OnUnskippableVideoAdClosed(finished); });
}

void AdManager::OnUnskippableVideoAdClosed(bool finished) {
  (finished ? OnUnskippableVideoAdFinishedEvent : OnUnskippableVideoAdAbortedEvent).Invoke();
  // Cleared after the event, so its listeners still find the flag set.
  rewardedAdIsShowing = false;
}

}  // namespace MobileGameFramework::Ads
