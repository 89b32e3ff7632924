#pragma once

#include "platform/component.h"

/// Where a rewarded video was asked for.
enum class AdWatchedType { None, WatchAd, ClaimGift, Gameplay };

/// The game's side of an ad: covers the screen, mutes the music, and runs the caller's actions. Its object is
/// on only from a request to the end of that ad.
class AdHandler : public Component {
 public:
  static inline Ref<AdHandler> instance;
  static inline bool DebugSkipAds = false;

  SceneObject* loader = nullptr;

  static bool CanShowRewardedAd();
  /// `reward` runs once if the video is watched, and `end` if it closes without a reward. A reward that the
  /// network reports only after the close still comes, after `end`.
  static void ShowRewardedAd(AdWatchedType watchedType, Action reward, Action end = {});
  static void ShowInterstitialAd(Action end = {});

 private:
  void OnCreate() override;
  void OnEnable() override;

  /// Returns whether the handler could be switched on.
  bool Initialize(Action reward, Action end);
  void ShowRewardedAd();
  void ShowInterstitial();
  void ShowLoader() const;
  void HideLoader() const;
  static void TrackAdWatched();

  void OnRewardedVideoAdFinished();
  void OnRewardedVideoAdAborted();
  void OnInterstitialAdFinished() { EndWith(endAction); }
  void EndWith(Action& action) const;

  static inline AdWatchedType currentAdwatchedType = AdWatchedType::None;
  Action rewardAction;
  Action endAction;
};
