#pragma once

#include "platform/ad_network.h"

/// An ad network that shows the game's own ads on `AdScreen`, while the device is online. They are the same
/// for everybody, so it has no use for the consent or the user's id.
class SimulatedAdNetwork : public AdNetwork, public Tracked {
 public:
  static constexpr float kRewardedSeconds = 10;
  static constexpr float kInterstitialSeconds = 5;

  void Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) override;
  void SetConsent(bool consent) override;
  void SetUserId(const std::string&) override {}
  void OnApplicationPause(bool) override {}  // its countdown runs on the frames, which stop by themselves

  bool IsRewardedVideoAvailable() const override { return CanShow(); }
  void ShowRewardedVideo() override;

  void LoadInterstitial() override { isInterstitialLoaded = true; }
  bool IsInterstitialReady() const override { return isInterstitialLoaded && CanShow(); }
  void ShowInterstitial() override;

 private:
  bool CanShow() const;
  void Show(AdScreen::Showing showing, Event<>& closedEvent);

  template <class... Args>
  void RaiseLater(Event<Args...>& event, Args... args);

  bool isStarted = false;
  bool isInterstitialLoaded = false;
  bool isShowing = false;
  int shownCount = 0;
};
