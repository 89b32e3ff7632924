#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics_service.h"

/// Keeps the books from the game's own coin reports: each names the balance before it and the amount earned
/// or spent. Passes every call on to the analytics that it stands in front of.
class CoinTally : public AnalyticsService {
 public:
  explicit CoinTally(AnalyticsService& next) : next(next) {}

  /// What the reports add up to, from the empty purse of a new player.
  double Balance() const { return balance; }
  int Reports() const { return reports; }
  /// The reports whose balance before was not what the earlier ones added up to: a change of coins that
  /// was never reported.
  const std::vector<std::string>& Gaps() const { return gaps; }

  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
    if (name == "Coin_Economy") Book(parameters);
    next.LogEvent(name, parameters);
  }

  void SetLogLevel(LogType level) override { next.SetLogLevel(level); }
  void CheckAndFixDependencies(std::function<void(std::string status)> onAnswer) override {
    next.CheckAndFixDependencies(std::move(onAnswer));
  }
  void CreateDefaultApp() override { next.CreateDefaultApp(); }
  void SetCollectionEnabled(bool enabled) override { next.SetCollectionEnabled(enabled); }
  void LogForCrashReport(const std::string& line) override { next.LogForCrashReport(line); }

  static bool Same(double a, double b) { return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(a)); }

 private:
  void Book(const std::vector<AnalyticsParameter>& parameters) {
    ++reports;
    for (const AnalyticsParameter& parameter : parameters) {
      const auto* value = std::get_if<double>(&parameter.value);
      if (!value) continue;
      if (parameter.name == "Coin_Balance" && !Same(*value, balance)) {
        gaps.push_back("report " + std::to_string(reports) + " found " + std::to_string(*value) +
                       " where the books held " + std::to_string(balance));
        balance = *value;
      }
      if (parameter.name.starts_with("Coins_Earned_")) balance += *value;
      if (parameter.name.starts_with("Coins_Spent_")) balance -= *value;
    }
  }

  AnalyticsService& next;
  double balance = 0;
  int reports = 0;
  std::vector<std::string> gaps;
};
