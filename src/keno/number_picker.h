#pragma once

#include <span>
#include <vector>

/// Every draw and quick pick of the game.
class NumberPicker {
 public:
  /// `amount` distinct numbers from `minRange` to `maxRange`, both included, in the order drawn.
  static std::vector<int> ShuffleNumbers(int minRange, int maxRange, int amount,
                                         std::span<const int> exclusionList = {});

  static bool Contains(std::span<const int> numbers, int number);
  /// How many of `numbers` are in `draw`.
  static int CountMatches(std::span<const int> numbers, std::span<const int> draw);
};
