/*
 * Keeps texts by key in two tables, one for each player's data and one shared by all, and answers
 * requests with the keys asked for. WriteUserData and WriteTitleData check what they store; the
 * former also limits a player's totals and raises the version that UserDataResult reports. The
 * jackpot minimums live in the shared table as JSON text, which SeedTitleData adds and
 * JackpotMinimums reads.
 */
#include "server/stored_data.h"

#include <algorithm>

#include "protocol/live_keno_rules.h"
#include "server/profiles.h"

namespace server {
namespace {

using enum PlayFabErrorCode;

constexpr const char* kJackpotMinimumsKey = "Jackpots_Min_Values";
constexpr std::array kJackpotMinimumNames = {"minorJackpotMinValue", "majorJackpotMinValue",
                                             "grandJackpotMinValue"};

void CheckEntry(const std::string& key, const std::string& value) {
  Require(!key.empty() && key.size() <= limits::kNameBytes, "A key is empty or too long");
  Require(value.size() <= limits::kValueBytes, "A value is too long", DataLengthExceeded);
}

/// The members of `data` that the request's "Keys" name; all of them when it names none.
Json Requested(const Call& call, const Json& data) {
  if (!call.fields.Has("Keys") || call.fields.Array("Keys").empty()) return data;
  Json chosen = Json::object();
  for (const Json& key : call.fields.Array("Keys")) {
    Require(key.is_string(), "Keys must be texts");
    // A key without data is left out and is no error. A key named twice appears once, as emplace
    // keeps the first.
    if (const auto member = data.find(key.get<std::string>()); member != data.end())
      chosen.emplace(member.key(), *member);
  }
  return chosen;
}

int64_t DataVersion(Database& db, const std::string& player) {
  return db.Value<int64_t>("SELECT data_version FROM players WHERE id = ?", player).value();
}

JsonText UserDataResult(const Call& call, const Json& data) {
  return Json{{"Data", Requested(call, data)}, {"DataVersion", DataVersion(call.db, call.player)}};
}

}  // namespace

int64_t WriteUserData(Database& db, const std::string& player, const Json& changes) {
  for (const auto& [key, value] : changes.items()) {
    if (value.is_null()) {
      db.Execute("DELETE FROM user_data WHERE player = ? AND key = ?", player, key);
      continue;
    }
    Require(value.is_string(), "A value must be a text or null");
    const auto& text = value.get_ref<const std::string&>();
    CheckEntry(key, text);
    db.Execute("REPLACE INTO user_data VALUES(?, ?, ?)", player, key, text);
  }
  // LENGTH of a text counts characters, so the cast to BLOB is what makes this a count of bytes.
  // TOTAL gives 0 when no rows are left, where SUM gives null.
  const auto [keys, bytes] =
      db.Row<int, int>("SELECT COUNT(*), TOTAL(LENGTH(CAST(value AS BLOB))) FROM user_data WHERE player = ?",
                       player)
          .value();
  // Checked on the result of all changes, so one request may delete old keys to make room for new
  // ones, whatever their order.
  Require(keys <= limits::kUserDataKeys && bytes <= limits::kUserDataBytes, "Too much user data",
          DataLengthExceeded);
  // One step per call, however many keys changed.
  db.Execute("UPDATE players SET data_version = data_version + 1 WHERE id = ?", player);
  return DataVersion(db, player);
}

void WriteTitleData(Database& db, const std::string& key, const std::string& value) {
  CheckEntry(key, value);
  db.Execute("REPLACE INTO title_data VALUES(?, ?)", key, value);
}

void SeedTitleData(Database& db) {
  const Json bucket = {
      {"shopPosition", 0},
      {"smallBucketMaxValue", 250'000},
      {"mediumBucketMaxValue", 1'500'000},
      {"bigBucketMaxValue", 15'000'000},
      {"minValue", 1'000},
      {"fillRateMax", 50},
      {"fillRateMin", 4},
  };
  Json minimums;
  for (size_t tier = 0; tier < kJackpotMinimumNames.size(); ++tier) {
    minimums[kJackpotMinimumNames[tier]] = protocol::kDefaultJackpotMinimums[tier];
  }
  // OR IGNORE works row by row: a key that exists keeps its value, and a missing one is still
  // added.
  db.Execute("INSERT OR IGNORE INTO title_data VALUES('Bucket_Settings', ?), (?, ?), ('AppleJWT', '')",
             bucket.dump(), kJackpotMinimumsKey, minimums.dump());
}

std::array<double, 3> JackpotMinimums(Database& db) {
  const auto text = db.Value<std::string>("SELECT value FROM title_data WHERE key = ?", kJackpotMinimumsKey);
  // Text that is no JSON gives a discarded value and no exception. Calling find on that, or on
  // JSON other than an object, yields end(), so the defaults stay.
  const Json record = Json::parse(text.value_or(""), nullptr, /*allow_exceptions=*/false);
  std::array<double, 3> minimums = protocol::kDefaultJackpotMinimums;
  for (size_t tier = 0; tier < minimums.size(); ++tier) {
    const auto member = record.find(kJackpotMinimumNames[tier]);
    // Each tier is judged alone: given a minor minimum of 500, a major one of -1 and no grand one,
    // 500 is used and the other two keep their defaults.
    if (member != record.end() && member->is_number() && *member > 0) minimums[tier] = *member;
  }
  return minimums;
}

JsonText GetUserData(const Call& call) {
  Json data = Json::object();
  for (auto& [key, value] : call.db.Rows<std::string, std::string>(
           "SELECT key, value FROM user_data WHERE player = ?", call.player)) {
    // Each text is wrapped in an object with a Value member, unlike title data, which GetTitleData
    // puts directly under its key.
    data[key]["Value"] = std::move(value);
  }
  return UserDataResult(call, data);
}

JsonText UpdateUserData(const Call& call) {
  const Json& changes = call.fields.Object("Data").Raw();
  Require(!changes.empty(), "Data is empty");
  return Json{{"DataVersion", WriteUserData(call.db, call.player, changes)}};
}

JsonText GetUserReadOnlyData(const Call& call) {
  Json data = Json::object();
  // Made from the players row at each request, not stored. A player who is not banned gets no Ban
  // member at all, rather than a "false".
  if (LoadPlayer(call.db, call.player).banned) data["Ban"]["Value"] = "true";
  return UserDataResult(call, data);
}

JsonText GetTitleData(const Call& call) {
  Json data = Json::object();
  for (auto& [key, value] : call.db.Rows<std::string, std::string>("SELECT key, value FROM title_data")) {
    data[key] = std::move(value);
  }
  return Json{{"Data", Requested(call, data)}};
}

}  // namespace server
