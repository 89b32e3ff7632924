#pragma once

#include "protocol/live_keno_rules.h"
#include "server/clock.h"

/// Draw ids follow from the time alone, so they hold across restarts and are the same on every server.
namespace server {

inline constexpr Time kTimeOfDrawZero = std::chrono::sys_days(std::chrono::year(2024) / 1 / 1);

constexpr Time DrawTime(int drawId) { return kTimeOfDrawZero + drawId * protocol::kDrawInterval; }

/// The first draw whose time is later than `now`.
constexpr int NextDrawId(Time now) {
  using Draws = std::chrono::duration<int, std::ratio<protocol::kDrawInterval.count()>>;
  return std::chrono::floor<Draws>(now - kTimeOfDrawZero).count() + 1;
}

}  // namespace server
