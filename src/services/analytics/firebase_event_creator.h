#pragma once

#include <string>
#include <vector>

#include "foundation/globals_accessor.h"
#include "platform/analytics_service.h"

/// Logs the game's analytics events. Those that come before the analytics are available wait, in order.
class FirebaseEventCreator {
 public:
  /// What the player has ever spent in the store, in US dollars.
  static inline double LocalLifetimeRevenue = 0;

  /// `LogEvent("Jackpot", {{"Type", "Minor"}, {"Coins", 5000.0}})`
  static void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters = {});

  /// To be called before the balance changes, and never for `None`.
  static void LogCashEarnedEvent(double earnedCash, CashEarnedType earnedType);
  static void LogCashSpendEvent(double spendCash, CashSpendType spendType);

  static void DebugLog(const std::string& name) { Log::Info("Firebase Event: " + name + " BaseParameters:"); }
};
