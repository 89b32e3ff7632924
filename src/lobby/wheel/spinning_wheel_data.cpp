/*
 * Holds the fixed tables of the wheel and looks up rewards, angles and products in them. Lookups
 * differ in how they treat values out of range: the streak reward is clamped, the premium spins
 * fall back to the first segment, and the factor and free-coin tables throw.
 */
#include "lobby/wheel/spinning_wheel_data.h"

#include <algorithm>
#include <cmath>

namespace {

// In the order of `WheelSliceValueType`, from 0.6 for `SuperLow` to 2.3 for `SuperHigh`.
constexpr std::array typeToFactorDict{0.6, 0.7, 1.0, 1.5, 2.3};
constexpr std::array<double, 6> segmentToFirstFreeCoins{1'000, 4'000, 8'000, 32'000, 64'000, 128'000};

constexpr std::size_t kSpinsPerSegment = 4;
// Four rows in a run belong to one segment, so the order matters: segment 2 owns ids 8 to 11.
constexpr std::array<PremiumSpinProduct, 24> premiumSpins{{
    {0, "wheel_1_99", 14'000, 1.99},       {1, "wheel_4_99", 62'500, 4.99},
    {2, "wheel_9_99", 162'500, 9.99},      {3, "wheel_4_99", 62'500, 4.99},
    {4, "wheel_9_99", 162'500, 9.99},      {5, "wheel_14_99", 270'000, 14.99},
    {6, "wheel_4_99", 62'500, 4.99},       {7, "wheel_14_99", 270'000, 14.99},
    {8, "wheel_29_99", 675'000, 29.99},    {9, "wheel_9_99", 162'500, 9.99},
    {10, "wheel_29_99", 675'000, 29.99},   {11, "wheel_49_99", 1'375'000, 49.99},
    {12, "wheel_14_99", 270'000, 14.99},   {13, "wheel_49_99", 1'375'000, 49.99},
    {14, "wheel_69_99", 2'660'000, 69.99}, {15, "wheel_29_99", 675'000, 29.99},
    {16, "wheel_59_99", 1'980'000, 59.99}, {17, "wheel_79_99", 3'480'000, 79.99},
    {18, "wheel_49_99", 1'375'000, 49.99}, {19, "wheel_69_99", 2'660'000, 69.99},
    {20, "wheel_89_99", 4'365'000, 89.99}, {21, "wheel_59_99", 1'980'000, 59.99},
    {22, "wheel_79_99", 3'480'000, 79.99}, {23, "wheel_99_99", 5'375'000, 99.99},
}};

}  // namespace

namespace SpinningWheelData {

std::vector<double> GetDailyWheelRewardMultiplierList() {
  return {DailyWheelSliceMultipliers.begin(), DailyWheelSliceMultipliers.end()};
}

double GetDailyWheelStreakReward(int dayStreak) {
  // Day 0 pays 300 like day 1, and day 25 pays the 18,900 of day 21.
  return DailyWheelStreakRewards[std::clamp<int>(dayStreak, 1, DailyWheelStreakRewards.size()) - 1];
}

float GetDegreeForWinsliceID(int id) {
  // The added 360 keeps the value positive for all 16 slices, as `fmod` would keep a minus sign.
  // Slice 0 gives 652.5 - 360 = 292.5, and slice 15 gives 652.5 - 337.5 = 315.
  return std::fmod(360 + 292.5f - kSliceDegrees * static_cast<float>(id), 360.0f);
}

double GetFactorForType(WheelSliceValueType type) {
  return typeToFactorDict.at(static_cast<std::size_t>(type));
}

double GetFirstFreeCoinsFromSegment(PurchaseSegment segment) {
  return segmentToFirstFreeCoins.at(static_cast<std::size_t>(segment));
}

std::span<const PremiumSpinProduct> GetPremiumSpinsFromSegment(PurchaseSegment segment) {
  const std::size_t first = static_cast<std::size_t>(segment) * kSpinsPerSegment;
  // A segment past the table, such as 6 with its start at 24, gets the first four spins.
  return std::span(premiumSpins).subspan(first < premiumSpins.size() ? first : 0, kSpinsPerSegment);
}

std::optional<PremiumSpinProduct> GetPremiumSpinFromProductID(std::string_view productID) {
  // Product ids repeat, with equal coins and price, and the first match wins: "wheel_4_99" gives
  // the entry with id 1, never 3 or 6.
  const auto* found = std::ranges::find(premiumSpins, productID, &PremiumSpinProduct::productID);
  return found == premiumSpins.end() ? std::nullopt : std::optional(*found);
}

}  // namespace SpinningWheelData
