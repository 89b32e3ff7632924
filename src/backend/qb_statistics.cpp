/*
 * Sends one player statistic to the backend under a key picked by its type, and passes the answer
 * on to the caller's callbacks.
 */
#include "backend/qb_statistics.h"

#include <array>

#include "backend/backend.h"
#include "platform/log.h"

void QBStatistics::UpdateStatistic(StatisticType type, int value, Action onSuccess, Action onError) {
  // The order must follow StatisticType, whose value is the index: AdsWatched is 1 and picks the
  // second key.
  static constexpr std::array statisticKey{"BackendVersion",      "AdsWatched",     "BoxesOpened",
                                           "DailyRewardsClaimed", "GemsSpend",      "GemsBought",
                                           "GiftGemsReceived",    "MultipleDevices"};
  if (!HasBackendSession()) return;
  const auto succeed = [onSuccess](EmptyResult) { CallIfSet(onSuccess); };
  const auto fail = [onError](const PlayFabError& error) {
    CallIfSet(onError);
    Log::Error(error.GenerateErrorReport());
  };
  Backend().UpdatePlayerStatistics({{statisticKey.at(static_cast<std::size_t>(type)), value}},
                                   {{}, succeed, fail});
}
