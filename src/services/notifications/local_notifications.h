#pragma once

/// The notifications that bring the player back, with their texts and their timing.
class LocalNotifications {
 public:
  enum Id {
    kFreeCoins = 0,
    kOffline24 = 1,
    kOffline48 = 2,
    kOffline72 = 3,
    kBucketFull = 4,
    kLiveKenoDraw = 5,
    kBonusOnLeave = 8,
  };

  static constexpr int offline24Delay = 86'400;
  static constexpr int offline48Delay = 172'800;
  static constexpr int offline72Delay = 259'200;

  /// The three come-back reminders, the free gift and the bucket.
  static void ScheduleNotifications();
  static void CancelNotifications();

  static void ScheduleFreeCoinsNotification();
  static void SetBucketNotification();
  static int BucketNotificationRemainingSeconds();

  /// These two are for the moment at which the player leaves the app.
  static void TrySet2HourNotificationOnLeave();
  static void TrySetLiveKenoDrawNotification();
  static void CancelLiveKenoDrawNotification();
};
