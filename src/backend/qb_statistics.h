#pragma once

#include "platform/event.h"

enum class StatisticType {
  BackendVersion,
  AdsWatched,
  BoxesOpened,
  DailyRewardsClaimed,
  GemsSpend,
  GemsBought,
  GiftGemsReceived,
  MultipleDevices
};

/// The player's statistics on the backend.
class QBStatistics {
 public:
  /// Without a session it sends nothing and calls neither callback.
  static void UpdateStatistic(StatisticType type, int value, Action onSuccess = {}, Action onError = {});
};
