#pragma once

#include <array>

/// The 30-day login calendar's rewards, and how far the player has come.
namespace DailyRewardData {

enum class ModuleSize { Small, Medium, Large };

inline constexpr std::array<double, 30> dailyRewardSet{
    // clang-format off
    1'000, 1'100, 1'200, 1'300, 1'400, 1'500, 5'000,
    1'100, 1'200, 1'300, 1'400, 1'500, 1'600, 10'000,
    1'200, 1'300, 1'400, 1'500, 1'600, 1'700, 20'000,
    1'300, 1'400, 1'500, 1'600, 1'700, 1'800, 1'900, 2'000, 50'000,
    // clang-format on
};
inline constexpr int kLastDay = dailyRewardSet.size();

// Days count from 1.
constexpr double GetCoinAmount(int day) { return dailyRewardSet.at(day - 1); }
constexpr ModuleSize GetDaySize(int day) {
  if (day == kLastDay) return ModuleSize::Large;
  return day == 7 || day == 14 || day == 21 ? ModuleSize::Medium : ModuleSize::Small;
}

int NextDay();
/// From the day after a cycle's last claim, a new cycle is shown.
bool IsDayClaimed(int day);
void MarkClaimedDay();

}  // namespace DailyRewardData
