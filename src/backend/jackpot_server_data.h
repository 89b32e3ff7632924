#pragma once

#include <string_view>

#include "protocol/live_keno_rules.h"

/// The amounts, in coins, to which the jackpots fall back when they are won.
struct JackpotServerData {
  static inline double MinorMinValue = protocol::kDefaultJackpotMinimums[0];
  static inline double MajorMinValue = protocol::kDefaultJackpotMinimums[1];
  static inline double GrandMinValue = protocol::kDefaultJackpotMinimums[2];

  /// From the title data's JSON record. A member that is missing or no number reads as 0.
  static void Load(std::string_view json);
};
