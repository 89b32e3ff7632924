#pragma once

#include <memory>
#include <string>

#include "services/ads/ad_handlers.h"
#include "services/framework/configurations.h"

namespace MobileGameFramework::Ads {

/// Shows ads and tells how they ended. The game goes through `AdHandler`, which covers the screen meanwhile.
/// Whatever needs an id that the configuration lacks throws `MissingValueInConfigurationException`.
class AdManager {
 public:
  static AdManager instance;

  /// Also raised for one that failed to show.
  Event<> OnInterstitialAdClosedEvent;
  /// The reward was earned. It follows the abort when the network reports the close first.
  Event<> OnUnskippableVideoAdFinishedEvent;
  Event<> OnUnskippableVideoAdAbortedEvent;
  Event<> OnUnskippableVideoAdOpenedEvent;

  bool rewardedAdIsShowing = false;

  /// Chooses the handlers and the ids. No ad is ready before `InitAdNetworks`, which waits for the consent.
  void Init(const AdConfiguration& configuration);
  void InitAdNetworks();

  bool IsInterstitialAdReady() const { return interstitialAdHandler && Interstitials().IsReady(); }
  void ShowInterstitialAd();
  void CheckIfInterstitialNeedsReload() { Interstitials().CheckIfInterstitialNeedsReload(); }

  bool IsUnskippableVideoAdReady() const { return unskippableVideoHandler && Videos().IsReady(); }
  void ShowUnskippableVideoAd();
  void OnUnskippableVideoAdOpened() const { OnUnskippableVideoAdOpenedEvent.Invoke(); }

 private:
  IInterstitialAdHandler& Interstitials() const;
  IUnskippableVideoAdHandler& Videos() const;
  void OnUnskippableVideoAdClosed(bool finished);

  std::unique_ptr<IUnskippableVideoAdHandler> unskippableVideoHandler;
  std::unique_ptr<IInterstitialAdHandler> interstitialAdHandler;
  std::string rewardedAdID;
  std::string interstitialAdID;
};

}  // namespace MobileGameFramework::Ads
