/*
 * Keeps the stamp card as a list of coin values in the player preferences, which each change
 * reads, alters and writes back whole. A purchase appends one stamp, or two during the event, and
 * a claim drops the first five. The count of pending animations and the event's config are static
 * state beside that list.
 */
#include "lobby/stamps/stamp_data.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <nlohmann/json.hpp>

#include "foundation/globals_accessor.h"
#include "foundation/player_pref_keys.h"
#include "foundation/qb_player_prefs.h"
#include "foundation/qb_serialize.h"
#include "foundation/qb_time.h"

using Quillbrook::Utils::QBPlayerPrefs;

namespace {

// `count` must not exceed the number of stored stamps, as the end of the range is not checked.
double SumOfFirst(int count) {
  const std::vector<double> stamps = StampData::StampCoinsList();
  return std::accumulate(stamps.begin(), stamps.begin() + count, 0.0);
}

}  // namespace

// A missing field takes its default, so an empty object is an inactive event. Malformed text or a
// field of the wrong type gives nothing.
std::optional<StampConfig> StampConfig::FromJson(std::string_view text) {
  try {
    const auto json = nlohmann::json::parse(text);
    return StampConfig{json.value("active", false), json.value("endDate", 0.0)};
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

std::vector<double> StampData::StampCoinsList() {
  return QBSerialize::DeserializeListField<double>(
      QBPlayerPrefs::GetString(PlayerPrefKeys::STAMPS_COINS_LIST));
}

void StampData::SetStampCoinsList(const std::vector<double>& stamps) {
  Log::Info("Adding stamp to stamp list");
  QBPlayerPrefs::SetString(PlayerPrefKeys::STAMPS_COINS_LIST, QBSerialize::Serialize(stamps, ","));
}

double StampData::RemainingSeconds() {
  if (!config) return 0;
  return QBTime::GetRemainingSeconds(TimeSpan::FromMilliseconds(std::trunc(config->endDate)).Ticks());
}

void StampData::AddStamp(double purchasedCoins, bool ignoreTwoStampEvent) {
  AddStampCoins(purchasedCoins);
  if (TwoStampsEventIsActive() && !ignoreTwoStampEvent) AddStampCoins(purchasedCoins);
}

void StampData::AddStampCoins(double stampCoins) {
  std::vector<double> stamps = StampCoinsList();
  stamps.push_back(stampCoins);
  SetStampCoinsList(stamps);
  ++numberOfStampAnimatons;
  GlobalsAccessor::SetAlreadyStampsClaimed(true);
}

double StampData::GetClaimableStampCoins() { return CanClaimStampsReward() ? SumOfFirst(maxStamps) : 0; }

// Seven stamps leave the last two for the next card. The claimable coins must be read before this
// call.
void StampData::RemoveClaimableStampCoins() {
  if (!CanClaimStampsReward()) return;
  const std::vector<double> stamps = StampCoinsList();
  SetStampCoinsList({stamps.begin() + maxStamps, stamps.end()});
}

// Stamps of 30000, 75000 and 0 average 35000, or 52500 with a reduction of 1. A negative reduction
// counts as 0, which keeps the sum within the list.
double StampData::GetPreviousAverage(int reduction) {
  const int count = CollectedStamps() - std::max(reduction, 0);
  return count < 1 ? 0 : NumberFormat::RoundHalfToEven(SumOfFirst(count) / count);
}
