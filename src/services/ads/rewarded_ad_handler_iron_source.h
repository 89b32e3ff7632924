#pragma once

#include "services/ads/ad_handlers.h"

namespace MobileGameFramework::Ads {

/// Shows the ad network's rewarded videos. Its `Init` starts the network, for interstitials too.
class RewardedAdHandlerIronSource : public IUnskippableVideoAdHandler, public Tracked {
 public:
  RewardedAdHandlerIronSource();

  void Init(const std::string& adID) override;
  void ShowAd(std::function<void(bool)> callback) override;
  bool IsReady() const override;

 private:
  void RewardedVideoAdOpenedEvent();
  void RewardedVideoAdRewardedEvent();
  void RewardedVideoAdClosedEvent();
  void RewardedVideoAdShowFailedEvent();
  void Report(bool isEarned);

  std::function<void(bool)> OnVideoFinishedcallback;
  bool getReward = false;
  bool adIsShowing = false;
};

}  // namespace MobileGameFramework::Ads
