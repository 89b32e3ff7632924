#pragma once

#include <vector>

#include "foundation/standard_popup.h"

class GoldenBucketModule;
class ShopModule;
class Text;

/// The coin shop: the packs, the golden bucket, the timed free gift and the rewarded video.
class Shop : public StandardPopup {
 public:
  static constexpr double kFreeGiftCoins = 1500;
  static constexpr double kVideoCoins = 150;
  static constexpr double _freeGiftCooldown = 7200;
  static constexpr double reducedFreeGiftCooldown = 3600;

  static inline Ref<Shop> instance;
  /// Raised when it opens.
  static inline Event<> OnInteruptBlinking;
  /// Raised when it has been filled, which waits for the store.
  static inline Event<> OnShow;
  /// Both are raised when the free gift has been claimed.
  static inline Event<> OnFreeGiftCooldown;
  static inline Event<> OnSetMenuBubble;

  SceneObject* loader = nullptr;
  SceneObject* watchAdButton = nullptr;
  // The free gift's three forms.
  SceneObject* freeCoinsActive = nullptr;
  SceneObject* freeCoinsAndRateUs = nullptr;
  SceneObject* freeCoinsCooldown = nullptr;
  Text* freeCoinsCooldownText = nullptr;
  // The header's three forms.
  SceneObject* baseHeadlineHeader = nullptr;
  SceneObject* firstPurchaseHeader = nullptr;
  SceneObject* doubleStampEventHeader = nullptr;
  // The cards, which are all siblings.
  ShopModule* specialOfferModule = nullptr;
  GoldenBucketModule* goldenBucketModule = nullptr;
  std::vector<ShopModule*> modules;

  static void Show();
  /// In seconds; shorter for a player who has bought anything.
  static double freeGiftCooldown();
  static bool CanClaimFreeGift();
  static void ShowActivityIndicator();
  static void HideActivityIndicator();

  void SetupRemoveAdsDisclaimer();
  void SetupLiveOpsModule();
  void ClaimFreeGiftButtonPressed();
  void ClaimFreeGiftAndRateUsButtonPressed();
  void WatchAdButtonPressed();

 private:
  void OnActivated() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnFocus(bool hasFocus) override;

  void Fill();
  void SetupCards();
  void OrderCards();
  void SetupFreeGift();
  void SetupWatchAdCoins();
  void CheckServerTime();

  void Reward2HourGift();
  static void RewardVideo();
  static void CheckForPrivacyPopups();

  bool waitingForServerTime = true;  // the device's own clock must not bring the free gift forward
  float closeViaEscapeTimer = 0;
};
