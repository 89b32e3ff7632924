/*
 * Fetches pages of a leaderboard and the player's own row, and answers through callbacks. The
 * calls for the own row are layered: the position comes from position and value, which come from
 * the entry, which is a page of one row around the player. The page around the player is first cut
 * from the ordinary board by that position, and the backend's own around-player request serves
 * only when the player is not on it.
 */
#include "backend/playfab_leaderboard.h"

#include <algorithm>

#include "backend/backend.h"
#include "backend/login_handler.h"
#include "backend/playfab_user_data.h"
#include "platform/log.h"

namespace {

using Page = std::vector<PlayerLeaderboardEntry>;

Reply<LeaderboardResult> PageReply(PlayFabLeaderboard::PageCallback success, Action error) {
  return {.onSuccess = [success](const LeaderboardResult& result) { CallIfSet(success, result.Leaderboard); },
          .onError = [error](const PlayFabError&) { CallIfSet(error); }};
}

}  // namespace

void PlayFabLeaderboard::GetLeaderboard(const std::string& leaderboardName, int version, int MaxResultsCount,
                                        PageCallback success, Action error) {
  if (!HasBackendSession()) LoginHandler::RemoteRelogin();
  Reply<LeaderboardResult> reply = PageReply(std::move(success), {});
  // Replaces the handler made by PageReply, which would drop the report, so that the error is
  // logged before the caller hears of it.
  reply.onError = [error](const PlayFabError& failure) {
    Log::Info("GET LEADERBOARD ERROR = " + failure.GenerateErrorReport());
    CallIfSet(error);
  };
  Backend().GetLeaderboard({leaderboardName, version, 0, MaxResultsCount}, std::move(reply));
}

void PlayFabLeaderboard::GetLeaderboardAroundPlayer(const std::string& leaderboardName, int version,
                                                    int MaxResultsCount, PageCallback success, Action error) {
  GetMyLeaderboardPosition(leaderboardName, version, [=](int position) {
    // Half a page goes above the player: position 57 with 10 results starts at 52, while position
    // 3 would start at -2 and is held at 0. The -1 of a player without an entry also gives 0.
    const LeaderboardRequest request{leaderboardName, version, std::max(position - MaxResultsCount / 2, 0),
                                     MaxResultsCount};
    const auto onPage = [=](const Page& page) {
      // The position came from an earlier request, so the player may have left this page since, or
      // may have no place on the board.
      if (std::ranges::count(page, PlayFabUserData::PlayFabId, &PlayerLeaderboardEntry::PlayFabId) > 0) {
        return CallIfSet(success, page);
      }
      Backend().GetLeaderboardAroundPlayer(request, PageReply(success, error));
    };
    Backend().GetLeaderboard(request, PageReply(onPage, error));
  });
}

void PlayFabLeaderboard::GetLeaderboardFriends(const std::string& leaderboardName, int version,
                                               int MaxResultsCount, PageCallback success, Action error) {
  Backend().GetFriendLeaderboard({leaderboardName, version, 0, MaxResultsCount},
                                 PageReply(std::move(success), std::move(error)));
}

void PlayFabLeaderboard::GetMyLeaderboardEntry(const std::string& leaderboardName, int version,
                                               EntryCallback success) {
  const auto none = [success] { success(std::nullopt); };
  const auto first = [success, none](const Page& page) { page.empty() ? none() : success(page.front()); };
  Backend().GetLeaderboardAroundPlayer({leaderboardName, version, 0, 1}, PageReply(first, none));
}

void PlayFabLeaderboard::GetMyLeaderboardPosition(const std::string& leaderboardName, int version,
                                                  std::function<void(int)> success) {
  GetMyLeaderboardPositionAndValue(leaderboardName, version,
                                   [success](int position, int) { success(position); });
}

void PlayFabLeaderboard::GetMyLeaderboardPositionAndValue(const std::string& leaderboardName, int version,
                                                          std::function<void(int, int)> success) {
  GetMyLeaderboardEntry(leaderboardName, version,
                        [success](const std::optional<PlayerLeaderboardEntry>& entry) {
                          // -1 cannot be mistaken for a rank, since the top is 0. The value 0
                          // alone does not tell a missing entry from a score of 0.
                          entry ? success(entry->Position, entry->StatValue) : success(-1, 0);
                        });
}
