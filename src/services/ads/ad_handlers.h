#pragma once

#include <functional>
#include <string>

#include "platform/event.h"

namespace MobileGameFramework::Ads {

class IInterstitialAdHandler {
 public:
  virtual ~IInterstitialAdHandler() = default;

  virtual void Init(const std::string& adID) = 0;
  /// Calls back when the ad has closed or failed to show.
  virtual void ShowAd(Action callback) = 0;
  virtual bool IsReady() const = 0;
  virtual void CheckIfInterstitialNeedsReload() = 0;
};

class IUnskippableVideoAdHandler {
 public:
  virtual ~IUnskippableVideoAdHandler() = default;

  virtual void Init(const std::string& adID) = 0;
  /// Calls back with whether the reward was earned. A late reward follows a false; true comes at most once.
  virtual void ShowAd(std::function<void(bool)> callback) = 0;
  virtual bool IsReady() const = 0;
};

/// For a build without interstitials.
class InterstitialAdHandlerDebug : public IInterstitialAdHandler {
 public:
  void Init(const std::string&) override {}
  void ShowAd(Action) override {}
  bool IsReady() const override { return false; }
  void CheckIfInterstitialNeedsReload() override {}
};

/// For a build without rewarded videos.
class UnskippableVideoAdHandlerDebug : public IUnskippableVideoAdHandler {
 public:
  void Init(const std::string&) override {}
  void ShowAd(std::function<void(bool)>) override {}
  bool IsReady() const override { return false; }
};

}  // namespace MobileGameFramework::Ads
