#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

enum class PurchaseSegment;

enum class WheelSliceValueType { SuperLow, Low, Medium, High, SuperHigh };

/// A paid spin. None is on sale.
struct PremiumSpinProduct {
  int id;
  std::string_view productID;
  double coins;
  double price;  ///< In US dollars.
};

/// The tables of the daily wheel.
namespace SpinningWheelData {

inline constexpr std::array<double, 16> DailyWheelSliceMultipliers{1, 1.5, 2,  2.5, 3,  4,  5,  6,
                                                                   8, 10,  20, 30,  40, 50, 75, 100};
/// Coins by the day of the streak.
inline constexpr std::array<double, 21> DailyWheelStreakRewards{
    300,   600,   900,   1'200, 1'500,  1'800,  2'100,  3'000,  3'900,  4'800, 5'700,
    6'600, 7'500, 8'400, 9'900, 11'400, 12'900, 14'400, 15'900, 17'400, 18'900};
inline constexpr float kSliceDegrees = 22.5f;

std::vector<double> GetDailyWheelRewardMultiplierList();
inline double GetDailyWheelRewardMultiplier(int index) { return DailyWheelSliceMultipliers.at(index); }
/// Counted from 1; a streak longer than the table pays its last entry.
double GetDailyWheelStreakReward(int dayStreak);
float GetDegreeForWinsliceID(int id);

double GetFactorForType(WheelSliceValueType type);
inline double GetFactoredValue(double coins, WheelSliceValueType type) {
  return GetFactorForType(type) * coins;
}
double GetFirstFreeCoinsFromSegment(PurchaseSegment segment);
std::span<const PremiumSpinProduct> GetPremiumSpinsFromSegment(PurchaseSegment segment);
std::optional<PremiumSpinProduct> GetPremiumSpinFromProductID(std::string_view productID);

}  // namespace SpinningWheelData
