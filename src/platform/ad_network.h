#pragma once

#include <string>
#include <vector>

#include "platform/event.h"

enum class AdUnit { RewardedVideo, Interstitial, Offerwall };

struct AdError {
  int code = 0;
  std::string description;

  std::string ToString() const { return std::to_string(code) + " : " + description; }
};

/// The ad mediation. A service. Its events come on the main thread, and never from within a call.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  Event<> onRewardedVideoAdOpenedEvent;
  /// With the placement's name. It may come before or after the close.
  Event<std::string> onRewardedVideoAdRewardedEvent;
  Event<> onRewardedVideoAdClosedEvent;
  Event<bool> onRewardedVideoAvailabilityChangedEvent;
  Event<> onRewardedVideoAdStartedEvent;
  Event<> onRewardedVideoAdEndedEvent;
  Event<AdError> onRewardedVideoAdShowFailedEvent;

  Event<AdError> onInterstitialAdLoadFailedEvent;
  Event<> onInterstitialAdShowSucceededEvent;
  Event<AdError> onInterstitialAdShowFailedEvent;
  Event<> onInterstitialAdClickedEvent;
  Event<> onInterstitialAdClosedEvent;

  virtual void Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) = 0;
  /// Whether ads may be personalised.
  virtual void SetConsent(bool consent) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void OnApplicationPause(bool paused) = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
};

/// Where a simulated ad network shows its ads. A service; the scenes implement it.
class AdScreen {
 public:
  struct Showing {
    int number = 0;  ///< Counts the ads, so that they can take turns.
    float seconds = 0;
    bool isRewarded = false;  ///< Such an ad can be closed before its time is up.
    Action onPlayedToEnd;     ///< Optional.
    Action onClosed;
  };

  virtual ~AdScreen() = default;

  virtual void Show(Showing showing) = 0;
};
