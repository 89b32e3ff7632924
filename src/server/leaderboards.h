#pragma once

#include "server/call.h"

/// Statistics, and the boards that rank them from the highest value down. A board is never reset, so its only
/// version is 0.
namespace server {

JsonText UpdatePlayerStatistics(const Call& call);
JsonText GetLeaderboard(const Call& call);
/// Empty for a player who is not on the board.
JsonText GetLeaderboardAroundPlayer(const Call& call);
/// Nobody has friends here, so the player stands alone on this board.
JsonText GetFriendLeaderboard(const Call& call);

}  // namespace server
