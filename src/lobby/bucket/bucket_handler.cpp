/*
 * Keeps the golden bucket's value and dates in the player prefs and derives its cap, fill rate and
 * picture from the current settings and purchase segment. `AddCoins` moves a share of a spend into
 * the bucket; the spend that fills it records the time, sets a notification and queues the popup
 * for the next end of play. `BucketPurchased` undoes this and returns the value to the minimum.
 */
#include "lobby/bucket/bucket_handler.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "backend/playfab_data_sync.h"
#include "backend/playfab_segments.h"
#include "foundation/date_parser.h"
#include "foundation/number_format.h"
#include "foundation/player_pref_keys.h"
#include "foundation/qb_player_prefs.h"
#include "foundation/qb_time.h"
#include "keno/base_game.h"
#include "keno/bonus_game_finish_overlay.h"
#include "lobby/bucket/golden_bucket_maxed_out_popup.h"
#include "platform/log.h"
#include "services/analytics/firebase_event_creator.h"
#include "services/notifications/local_notifications.h"
#include "services/zoz.h"

using Quillbrook::Utils::QBPlayerPrefs;

namespace {

GoldenBucketSettings bucketSettings;

/// 0 to 2: each size of bucket serves two purchase segments.
int SizeIndex() { return static_cast<int>(PlayFabSegments::CurrentPurchaseSegment()) / 2; }

std::array<double, 3> CapsOf(const GoldenBucketSettings& settings) {
  return {settings.smallBucketMaxValue, settings.mediumBucketMaxValue, settings.bigBucketMaxValue};
}

std::array<Event<>*, 2> EndsOfPlay() {
  return {&BaseGame::OnGameWrapUpNoAutoGamesFollowUp, &BonusGameFinishOverlay::OnAutoPlayTillBonusFinished};
}

// A missing or unreadable date becomes the minimum date, which callers can treat as long past.
DateTime ReadDate(std::string_view key) {
  return DateParser::TryParse(QBPlayerPrefs::GetString(key)).value_or(DateTime::MinValue());
}

void WriteDate(std::string_view key, DateTime value) {
  QBPlayerPrefs::SetString(key, QBTime::Serialize(value));
}

void WriteValue(double value) {
  QBPlayerPrefs::SetString(PlayerPrefKeys::GOLDEN_BUCKET_VALUE, NumberFormat::General(value));
}

}  // namespace

// A member of the wrong type throws just as broken text does, so a single bad one turns the whole
// record to zeros. `SetBucketSettings` then refuses it, and the settings in force remain.
GoldenBucketSettings GoldenBucketSettings::FromJson(std::string_view text) {
  try {
    const auto json = nlohmann::json::parse(text);
    return {json.value("shopPosition", 0),
            json.value("smallBucketMaxValue", 0.0),
            json.value("mediumBucketMaxValue", 0.0),
            json.value("bigBucketMaxValue", 0.0),
            json.value("minValue", 0.0),
            json.value("fillRateMax", 0.0f),
            json.value("fillRateMin", 0.0f)};
  } catch (const nlohmann::json::exception&) {
    return {0, 0, 0, 0, 0, 0, 0};
  }
}

const GoldenBucketSettings& BucketHandler::BucketSettings() { return bucketSettings; }

void BucketHandler::SetBucketSettings(const GoldenBucketSettings& settings) {
  // The caps are divisors in `FillRate` and `BucketCoinIconID`, so even one that is zero would
  // break them.
  if (std::ranges::min(CapsOf(settings)) > 0) {
    bucketSettings = settings;
  } else {
    Log::Warning("Ignored bucket settings whose caps are not positive");
  }
}

int BucketHandler::ShopPosition() { return std::clamp(bucketSettings.shopPosition, 0, 1); }

std::string BucketHandler::ShortID() { return std::to_string(SizeIndex() + 1); }

// `at` throws if the segment gives an index above 2.
double BucketHandler::BucketMaxCoinValue() { return CapsOf(bucketSettings).at(SizeIndex()); }

// Reading also repairs: a value that is missing, unreadable or below the minimum is overwritten
// with the minimum. This goes through `WriteValue`, so `OnBucketValueChanged` is not raised by a
// mere read.
double BucketHandler::BucketValue() {
  const auto stored =
      NumberFormat::TryParse<double>(QBPlayerPrefs::GetString(PlayerPrefKeys::GOLDEN_BUCKET_VALUE));
  if (stored && *stored >= MinValue()) return *stored;
  WriteValue(MinValue());
  return MinValue();
}

void BucketHandler::SetBucketValue(double value) {
  WriteValue(value);
  OnBucketValueChanged.Invoke();
}

double BucketHandler::BucketCoinValue() { return std::floor(BucketValue()); }

// Falls in a straight line from one half for an empty bucket towards 0 at the cap, within the
// limits from the settings. With the default settings and the small cap of 250,000, a value of
// 125,000 gives 0.25, while 240,000 gives 0.02, which is raised to 0.04. That lower limit lets a
// nearly full bucket still reach its cap.
float BucketHandler::FillRate() {
  const float rate = (1 - static_cast<float>(BucketValue() / BucketMaxCoinValue())) * 0.5f;
  const float lowest = bucketSettings.fillRateMin / 100;
  return rate < lowest ? lowest : std::min(rate, bucketSettings.fillRateMax / 100);
}

// With the small cap of 250,000, 62,500 coins are exactly a quarter and still show heap 0; heap 1
// starts just above that, and heap 2 just above 187,500. A bucket at its minimum shows none.
int BucketHandler::BucketCoinIconID() {
  const double coins = BucketCoinValue();
  if (coins <= MinValue() || coins <= 0) return -1;
  const double share = coins / BucketMaxCoinValue();
  return share > 0.75 ? 2 : share > 0.25 ? 1 : 0;
}

bool BucketHandler::CanShowMaxedOutAnim() {
  // The two hours run from when the popup was shown, not from when the bucket filled. Without a
  // recorded date the difference is huge, and the result is false.
  return (QBTime::Now() - PlayerHasSeenMaxedOutBucket()).TotalHours() < fullBucketShakeAnimDuration;
}

DateTime BucketHandler::PlayerHasSeenMaxedOutBucket() {
  return ReadDate(PlayerPrefKeys::PLAYER_HAS_SEEN_MAXED_OUT_BUCKET);
}

void BucketHandler::SetPlayerHasSeenMaxedOutBucket(DateTime value) {
  WriteDate(PlayerPrefKeys::PLAYER_HAS_SEEN_MAXED_OUT_BUCKET, value);
}

DateTime BucketHandler::MaxedOutTimestamp() { return ReadDate(PlayerPrefKeys::BUCKET_MAXED_OUT_TIMESTAMP); }

void BucketHandler::SetMaxedOutTimestamp(DateTime value) {
  WriteDate(PlayerPrefKeys::BUCKET_MAXED_OUT_TIMESTAMP, value);
}

DateTime BucketHandler::NotificationTimeStamp() {
  return ReadDate(PlayerPrefKeys::BUCKET_NOTIFICATION_TIMESTAMP);
}

void BucketHandler::SetNotificationTimeStamp(DateTime value) {
  WriteDate(PlayerPrefKeys::BUCKET_NOTIFICATION_TIMESTAMP, value);
}

void BucketHandler::AddCoins(double coinsSpent) {
  const double value = BucketValue();
  const double cap = BucketMaxCoinValue();
  // A full bucket takes nothing more, so the steps for filling up below run once for each time it
  // fills.
  if (value >= cap) return;
  // At 249,990 of 250,000 with a rate of 0.04, a spend of 1,000 would add 40; the cap cuts that to
  // 10.
  SetBucketValue(std::min(cap, value + FillRate() * coinsSpent));

  const bool full = BucketMaxedOut();
  if (full) {
    PlayFabDataSync::UploadPlayerPrefKeys(false);
    SetMaxedOutTimestamp(QBTime::Now());
    LocalNotifications::SetBucketNotification();
    AddListenerMaxedOutPopup();
  }
  // Set after `AddListenerMaxedOutPopup`, which returns early while the flag is true; set sooner,
  // it would keep the popup from being queued.
  DoShowMaxedPopup = full;
}

void BucketHandler::BucketPurchased() {
  ZOZ::notifications.CancelNotification(LocalNotifications::kBucketFull);
  // Logged before the reset below, since the event reports the coins and the full state at the
  // time of purchase.
  FirebaseEventCreator::LogEvent("golden_bucket", {{"bucket_id", ShortID()},
                                                   {"coins_" + ShortID(), BucketCoinValue()},
                                                   {"maxed", BucketMaxedOut() ? "true" : "false"}});
  DoShowMaxedPopup = false;
  RemoveListenerMaxedOutPopup();  // an empty bucket has nothing to announce
  SetBucketValue(MinValue());
  SetNotificationTimeStamp(DateTime::MinValue());
}

void BucketHandler::AddListenerMaxedOutPopup() {
  if (DoShowMaxedPopup) return;
  // Removing first keeps a single registration for each event, so that one end of play does not
  // open the popup twice.
  RemoveListenerMaxedOutPopup();
  for (Event<>* endOfPlay : EndsOfPlay()) endOfPlay->AddListener(&ShowMaxedPopup);
}

void BucketHandler::RemoveListenerMaxedOutPopup() {
  for (Event<>* endOfPlay : EndsOfPlay()) endOfPlay->RemoveListener(&ShowMaxedPopup);
}

void BucketHandler::ShowMaxedPopup() {
  SetPlayerHasSeenMaxedOutBucket(QBTime::Now());
  GoldenBucketMaxedOutPopup::Show();
}
