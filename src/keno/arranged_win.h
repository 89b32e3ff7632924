#pragma once

#include <span>
#include <vector>

/// A new player's first sure win, which comes in one of their 15th to 20th paid rounds.
class ArrangedWin {
 public:
  static void CountPaidRound();
  /// True once in a player's life, for the round that has just been counted.
  static bool TakeIfDue();
  /// A draw that catches enough of the picks for a good win.
  static std::vector<int> DrawFor(std::span<const int> picks);

  /// A draw, in random order, that catches exactly that many of the picks.
  static std::vector<int> GetSelectedAmountPlayerHitsComputerNumbers(std::span<const int> picks,
                                                                     int targetPlayerHits);
};
