/*
 * Stores one value per player and statistic, and works out positions whenever a board is read.
 * Higher values come first and ties go by player id. OwnPosition and Page must agree on that
 * order, or the boards built around a player would miss that player's row.
 */
#include "server/leaderboards.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kDefaultPageSize = 10;

int PageSize(const Call& call) {
  return call.fields.Count("MaxResultsCount", kDefaultPageSize, limits::kPageEntries);
}

// Counts the rows ahead of the player's own, so positions start at 0. With values 50, 40 and 40
// for players A, B and C, C has two rows ahead and gets 2. No value means that the player isn't on
// the board.
std::optional<int> OwnPosition(const Call& call) {
  return call.db.Value<int>(
      "SELECT (SELECT COUNT(*) FROM statistics other WHERE other.name = own.name AND "
      "(other.value > own.value OR (other.value = own.value AND other.player < own.player))) "
      "FROM statistics own WHERE own.player = ? AND own.name = ?",
      call.player, call.fields.Text("StatisticName"));
}

/// `count` entries from position `start` on, numbered from `firstPosition`.
JsonText Page(const Call& call, int start, int count, int64_t firstPosition) {
  // Another version has no entries, and a LIMIT of 0 gives an empty page.
  if (call.fields.Count("Version", 0) != 0) count = 0;
  Json entries = Json::array();
  for (const auto& [player, name, avatar, value] : call.db.Rows<std::string, std::string, std::string, int>(
           "SELECT player, display_name, avatar, value FROM statistics JOIN players ON id = player "
           "WHERE name = ? ORDER BY value DESC, player LIMIT ? OFFSET ?",
           call.fields.Text("StatisticName"), count, start)) {
    entries.push_back({
        {"PlayFabId", player},
        {"DisplayName", name},
        {"Position", firstPosition++},
        {"StatValue", value},
        {"Profile", {{"PlayerId", player}, {"DisplayName", name}, {"AvatarUrl", avatar}}},
    });
  }
  return Json{{"Leaderboard", std::move(entries)}};
}

}  // namespace

JsonText UpdatePlayerStatistics(const Call& call) {
  for (const Json& element : call.fields.Array("Statistics")) {
    const Fields update(element);
    call.db.Execute("REPLACE INTO statistics VALUES(?, ?, ?)", call.player, update.Text("StatisticName"),
                    update.Int("Value"));
  }
  Require(call.db.Int("SELECT COUNT(*) FROM statistics WHERE player = ?", call.player) <=
              limits::kStatisticsPerPlayer,
          "Too many statistics", PlayFabErrorCode::DataLengthExceeded);
  return EmptyResult();
}

JsonText GetLeaderboard(const Call& call) {
  const int start = call.fields.Count("StartPosition", 0);
  return Page(call, start, PageSize(call), start);
}

JsonText GetLeaderboardAroundPlayer(const Call& call) {
  const std::optional<int> position = OwnPosition(call);
  const int size = PageSize(call);
  // Puts the player in the middle where possible. With size 10, position 23 starts the page at 18,
  // while position 3 would start it at -2 and gets 0.
  const int start = std::max(position.value_or(0) - size / 2, 0);
  return Page(call, start, position ? size : 0, start);
}

JsonText GetFriendLeaderboard(const Call& call) {
  const std::optional<int> position = OwnPosition(call);
  // The board has one entry, at position 0, so a page that starts later is empty. The entry is
  // fetched by the player's real position but numbered 0.
  const bool onPage = position && call.fields.Count("StartPosition", 0) == 0 && PageSize(call) > 0;
  return Page(call, position.value_or(0), onPage ? 1 : 0, 0);
}

}  // namespace server
