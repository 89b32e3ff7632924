#pragma once

#include <string>
#include <string_view>

#include "platform/date_time.h"
#include "platform/event.h"

/// The title data "Bucket_Settings". The values here hold until that arrives.
struct GoldenBucketSettings {
  int shopPosition = 0;
  double smallBucketMaxValue = 250'000;
  double mediumBucketMaxValue = 1'500'000;
  double bigBucketMaxValue = 15'000'000;
  double minValue = 1000;
  float fillRateMax = 50;  ///< In percent, as is the minimum.
  float fillRateMin = 4;

  /// A member that is missing is 0, and so are all of them for a text that is no such record.
  static GoldenBucketSettings FromJson(std::string_view text);
};

/// The golden bucket: a share of every coin spent drops into it, up to a cap, and the player can buy what it
/// holds. The purchase segment decides the cap and the price.
class BucketHandler {
 public:
  static constexpr double fullBucketShakeAnimDuration = 2;  ///< Hours.

  static inline Event<> OnBucketValueChanged;
  /// The bucket has filled in this process, and has not been bought since.
  static inline bool DoShowMaxedPopup = false;

  static const GoldenBucketSettings& BucketSettings();
  /// Settings with a cap that is not positive are refused.
  static void SetBucketSettings(const GoldenBucketSettings& settings);
  static double MinValue() { return BucketSettings().minValue; }
  static int ShopPosition();

  /// "1", "2" or "3", from the smallest bucket to the biggest.
  static std::string ShortID();
  static std::string StoreID() { return "bucket" + ShortID(); }
  static double BucketMaxCoinValue();

  /// Never below the minimum; it may hold a fraction.
  static double BucketValue();
  static void SetBucketValue(double value);
  /// The whole coins, which a purchase pays.
  static double BucketCoinValue();
  static bool BucketMaxedOut() { return BucketValue() >= BucketMaxCoinValue(); }
  /// The share of a spend, from 0 to 1, that goes into the bucket as it stands.
  static float FillRate();
  /// The heap that the bucket shows, from 0 to 2, or -1 for none.
  static int BucketCoinIconID();
  static bool CanShowMaxedOutAnim();

  static DateTime PlayerHasSeenMaxedOutBucket();
  static void SetPlayerHasSeenMaxedOutBucket(DateTime value);
  static DateTime MaxedOutTimestamp();
  static void SetMaxedOutTimestamp(DateTime value);
  /// When the full bucket's notification is due; the minimum date when none has been set.
  static DateTime NotificationTimeStamp();
  static void SetNotificationTimeStamp(DateTime value);

  static void AddCoins(double coinsSpent);
  /// Empties the bucket, whose coins have been credited.
  static void BucketPurchased();

  /// Has the purchase popup open by itself at the next end of play.
  static void AddListenerMaxedOutPopup();
  static void RemoveListenerMaxedOutPopup();
  static void ShowMaxedPopup();
};
