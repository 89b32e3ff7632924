/*
 * Decides when each of the game's local notifications is due and hands it to ZOZ::notifications.
 * The public methods cancel an id, work out a delay in seconds from constants, stored timestamps
 * or the Live Keno clock, and pass both to Schedule, which picks the texts. A delay of 0 or less
 * is dropped by the notification manager, so the methods do not check for it. The free gift and
 * the bucket can be refreshed on their own, or together with the come-back reminders through
 * ScheduleNotifications.
 */
#include "services/notifications/local_notifications.h"

#include <algorithm>
#include <limits>

#include "foundation/globals_accessor.h"
#include "foundation/qb_network.h"
#include "foundation/qb_time.h"
#include "livekeno/live_keno.h"
#include "livekeno/live_keno_handler.h"
#include "lobby/bucket/bucket_handler.h"
#include "lobby/shop/shop.h"
#include "platform/backend_client.h"
#include "services/notifications/emoji_handler.h"
#include "services/zoz.h"

namespace {

using Id = LocalNotifications::Id;
using enum LocalNotifications::Id;

// In seconds: 10,800 is three hours and 604,800 is seven days.
constexpr int kFirstBucketDelay = 10'800;
constexpr int kBucketRepeatDelay = 604'800;
constexpr int kBonusOnLeaveDelay = 4;
constexpr int kDrawLeadSeconds = 2;

struct Wording {
  const char* plain;
  const char* emoji;
};

struct Message {
  Id id;
  Wording title;
  Wording text;
};

constexpr Wording kComeBackTitle{"#1 Video Keno", "⭐ #1 Video Keno ⭐"};

constexpr Message kMessages[] = {
    {kFreeCoins,
     {"#1 Video Keno", "🎁 #1 Video Keno 🎁"},
     {"Tick tock, claim your FREE Coin Bonus!", "Tick tock ⏳, claim your FREE Coin Bonus! 👉"}},
    {kOffline24,
     kComeBackTitle,
     {"Come back and play the best Video Keno game on mobile!",
      "Come back and play the best Video Keno game on mobile! 📲"}},
    {kOffline48,
     kComeBackTitle,
     {"Don’t miss out on your Free Coin Bonus!", "Don’t miss out on your Free Coin Bonus! 💰\u200d💰"}},
    {kOffline72,
     kComeBackTitle,
     {"Didoz Oravivide Zavi and other exciting Tickets! Check 'em out!",
      "Didoz Oravivide Zavi and other exciting Tickets! Check 'em out! ➡"}},
    {kBucketFull,
     {"Golden Bucket Overflowing!", "💥\u200d💰Golden Bucket Overflowing!💰\u200d💥"},
     {"Your Golden Bucket is full! Claim now for the ultimate value!",
      "Your Golden Bucket is full! Claim now for the ultimate value! ➡"}},
    {kLiveKenoDraw,
     {"Keno Live", "⭐ Keno Live ⭐"},
     {"The draw is starting now!", "The draw is starting now!⏰"}},
    {kBonusOnLeave,
     {"Whoops! Don't forget your Bonus!", "⌛ Whoops! ⌛ Don't forget your Bonus! 💰"},
     {"Grab your free Coins and reset the Bonus timer.",
      "🎉 Grab your free Coins and reset the Bonus timer. 🎉"}},
};

/// Does nothing while notifications are off.
void Schedule(Id id, int delayInSeconds) {
  if (!GlobalsAccessor::NotificationsOn()) return;
  // The result is dereferenced unchecked, so every Id needs an entry in kMessages; a new Id
  // without one would read past the table.
  const Message& message = *std::ranges::find(kMessages, id, &Message::id);
  // One pointer to member serves both title and text, so they come either both with emoji or both
  // without.
  const auto variant = EmojiHandler::EmojisShowable() ? &Wording::emoji : &Wording::plain;
  ZOZ::notifications.ScheduleNotification(message.title.*variant, message.text.*variant, id, delayInSeconds);
}

void Cancel(Id id) { ZOZ::notifications.CancelNotification(id); }

/// Rounded down and never negative, also for the centuries since a time that was never set.
int WholeSeconds(double seconds) {
  return static_cast<int>(std::clamp<double>(seconds, 0, std::numeric_limits<int>::max()));
}

int SecondsToFreeGift() {
  // With a cooldown of 7,200 s and a claim 3,000 s ago this gives 4,200; once 7,200 s have passed
  // it stays 0.
  return WholeSeconds(Shop::freeGiftCooldown() -
                      (QBTime::Now() - GlobalsAccessor::LastFreeCoinClaimTimestamp()).TotalSeconds());
}

DateTime NextBucketNotificationTime(DateTime last) {
  // A last time two days back (172,800 s) gives a week from now; one ten days back (864,000 s), or
  // one never set, gives three hours from now.
  const bool wasRecent = WholeSeconds((QBTime::Now() - last).TotalSeconds()) <= kBucketRepeatDelay;
  return QBTime::Now().AddSeconds(wasRecent ? kBucketRepeatDelay : kFirstBucketDelay);
}

}  // namespace

void LocalNotifications::ScheduleNotifications() {
  if (!GlobalsAccessor::NotificationsOn()) return;
  for (const Id id : {kOffline24, kOffline48, kOffline72}) Cancel(id);
  Schedule(kOffline24, offline24Delay);
  Schedule(kOffline48, offline48Delay);
  Schedule(kOffline72, offline72Delay);
  ScheduleFreeCoinsNotification();
  SetBucketNotification();
}

void LocalNotifications::CancelNotifications() {
  // kLiveKenoDraw and kBonusOnLeave are not in this list; the methods that schedule them cancel
  // them first.
  for (const Id id : {kFreeCoins, kOffline24, kOffline48, kOffline72, kBucketFull}) Cancel(id);
}

void LocalNotifications::ScheduleFreeCoinsNotification() {
  Cancel(kFreeCoins);
  Schedule(kFreeCoins, SecondsToFreeGift());
}

void LocalNotifications::SetBucketNotification() {
  Cancel(kBucketFull);
  if (!BucketHandler::BucketMaxedOut()) return;
  // A time that is still ahead is kept, so calling this often does not push the notification back.
  // Only a time that has passed is replaced.
  if (BucketNotificationRemainingSeconds() == 0) {
    BucketHandler::SetNotificationTimeStamp(
        NextBucketNotificationTime(BucketHandler::NotificationTimeStamp()));
  }
  Schedule(kBucketFull, BucketNotificationRemainingSeconds());
}

int LocalNotifications::BucketNotificationRemainingSeconds() {
  return WholeSeconds((BucketHandler::NotificationTimeStamp() - QBTime::Now()).TotalSeconds());
}

void LocalNotifications::TrySet2HourNotificationOnLeave() {
  if (!GlobalsAccessor::NotificationsOn()) return;
  Cancel(kBonusOnLeave);
  const bool canClaim = SecondsToFreeGift() == 0 && QBNetwork::InternetReachable &&
                        Services::Get<BackendClient>().IsClientLoggedIn();
  // The store and a video take the focus too, without the player leaving.
  if (canClaim && !ZOZ::purchase.isBusy && !ZOZ::ads.rewardedAdIsShowing)
    Schedule(kBonusOnLeave, kBonusOnLeaveDelay);
}

void LocalNotifications::TrySetLiveKenoDrawNotification() {
  Cancel(kLiveKenoDraw);
  const int played = GlobalsAccessor::LatestPlayedDrawID();
  const int latest = LiveKenoHandler::GetLatestDrawID(false);
  const double remaining = LiveKenoHandler::RemainingTimeDouble();
  const double breakSeconds = protocol::kDrawInterval.count() - LiveKeno::totalPassingTime;
  // With 500 as the latest draw, a played draw of 501 counts at any time, 500 only while the
  // remaining time is below the draw interval less totalPassingTime, and 499 not at all.
  const bool holdsTickets = (played == latest && remaining < breakSeconds) || played == latest + 1;
  // With 30.7 s left the delay is 30 - 2 = 28. With less than 3 s left it is 0 or below, and
  // nothing is scheduled.
  if (holdsTickets) Schedule(kLiveKenoDraw, WholeSeconds(remaining) - kDrawLeadSeconds);
}

void LocalNotifications::CancelLiveKenoDrawNotification() { Cancel(kLiveKenoDraw); }
