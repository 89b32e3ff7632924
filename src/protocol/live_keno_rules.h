#pragma once

#include <array>
#include <chrono>
#include <optional>

/// The rules of Live Keno. The game pays by them and the server lists its winners by them.
namespace protocol {

inline constexpr std::chrono::seconds kDrawInterval{180};
inline constexpr int kHighestNumber = 80;
inline constexpr int kBallsPerDraw = 20;
inline constexpr int kMinPicks = 2;
inline constexpr int kMaxPicks = 10;
inline constexpr int kMaxTicketsPerDraw = 30;

/// The stakes in coins, by bet level.
inline constexpr std::array<double, 20> kBetValues = {
    1,          5,           25,          100,         500,           2'500,        10'000,
    50'000,     100'000,     500'000,     1'000'000,   2'500'000,     5'000'000,    10'000'000,
    50'000'000, 100'000'000, 200'000'000, 500'000'000, 1'000'000'000, 2'000'000'000};

/// The stake's multiplier as `[picks][hits]`; 0 where the hits pay nothing.
inline constexpr std::array<std::array<double, kMaxPicks + 1>, kMaxPicks + 1> kLiveKenoPaytable = {{
    {},
    {},
    {0, 0, 14},
    {0, 0, 2, 40},
    {0, 0, 2, 3, 100},
    {0, 0, 0, 2, 14, 800},
    {0, 0, 0, 2, 4, 92, 1500},
    {0, 0, 0, 1, 2, 15, 348, 7760},
    {0, 0, 0, 0, 1, 12, 112, 1500, 8000},
    {0, 0, 0, 0, 1, 3, 47, 352, 4700, 9000},
    {0, 0, 0, 0, 0, 3, 28, 140, 1000, 4800, 10000},
}};

/// The minor, major and grand jackpot's minimum in coins, until the title data says otherwise.
inline constexpr std::array<double, 3> kDefaultJackpotMinimums = {20'000, 400'000, 20'000'000};

enum class JackpotType { Minor = 1, Major = 2, Grand = 3 };

/// What a ticket wins, jackpots aside.
constexpr double TicketWin(int picks, int hits, double bet) {
  if (picks < kMinPicks || picks > kMaxPicks || hits < 0 || hits > picks) return 0;
  return kLiveKenoPaytable[picks][hits] * bet;
}

/// The jackpot that a ticket with these hits earns on top of its win. A player is paid each tier at most once
/// a draw, in full, at the amount reported with the draw before; a banned player is paid none.
constexpr std::optional<JackpotType> JackpotForHits(int hits) {
  switch (hits) {
    case 8: return JackpotType::Minor;
    case 9: return JackpotType::Major;
    case 10: return JackpotType::Grand;
    default: return std::nullopt;
  }
}

}  // namespace protocol
