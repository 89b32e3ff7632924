#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend_client.h"

/// The backend's leaderboards. A board is named after its statistic, and its top position is 0.
class PlayFabLeaderboard {
 public:
  using PageCallback = std::function<void(const std::vector<PlayerLeaderboardEntry>&)>;
  using EntryCallback = std::function<void(const std::optional<PlayerLeaderboardEntry>&)>;

  static constexpr std::string_view EventLeaderboard = "EventLeaderboard1";
  static inline int LeaderboardPosition = 0;

  static void GetLeaderboard(const std::string& leaderboardName, int version, int MaxResultsCount,
                             PageCallback success, Action error);
  static void GetLeaderboardAroundPlayer(const std::string& leaderboardName, int version, int MaxResultsCount,
                                         PageCallback success, Action error);
  static void GetLeaderboardFriends(const std::string& leaderboardName, int version, int MaxResultsCount,
                                    PageCallback success, Action error);

  /// An error, like a board without the player, gives no entry, the position -1 and the value 0.
  static void GetMyLeaderboardEntry(const std::string& leaderboardName, int version, EntryCallback success);
  static void GetMyLeaderboardPosition(const std::string& leaderboardName, int version,
                                       std::function<void(int)> success);
  static void GetMyLeaderboardPositionAndValue(const std::string& leaderboardName, int version,
                                               std::function<void(int, int)> success);
};
