#pragma once

#include "platform/date_time.h"
#include "services/ads/ad_handlers.h"

struct AdError;

namespace MobileGameFramework::Ads {

/// Keeps one interstitial of the ad network loaded.
class InterstitialAdHandlerSupersonic : public IInterstitialAdHandler, public Tracked {
 public:
  void Init(const std::string& adID) override;
  void ShowAd(Action callback) override;
  bool IsReady() const override;
  void CheckIfInterstitialNeedsReload() override;

 private:
  void Load();
  void AdCompleted();
  void InterstitialShowFailEvent(const AdError& error);

  Action OnAdClosed;
  DateTime interstitialLoadedTime;
};

/// The place of a second network, which loads nothing.
class InterstitialAdHandlerFacebook : public InterstitialAdHandlerDebug {
 public:
  void CheckIfInterstitialNeedsReload() override;

 private:
  DateTime interstitialLoadedTime;
};

}  // namespace MobileGameFramework::Ads
