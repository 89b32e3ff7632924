/*
 * Draws distinct numbers by listing the allowed ones and removing each as it is drawn, and
 * compares number lists by linear search.
 */
#include "keno/number_picker.h"

#include <algorithm>

#include "platform/random.h"

std::vector<int> NumberPicker::ShuffleNumbers(int minRange, int maxRange, int amount,
                                              std::span<const int> exclusionList) {
  std::vector<int> pool;
  for (int number = minRange; number <= maxRange; ++number) {
    if (!Contains(exclusionList, number)) pool.push_back(number);
  }

  std::vector<int> drawn;
  // The pool must start with at least `amount` numbers: once it is empty, `at` has no valid index
  // and throws.
  while (std::ssize(drawn) < amount) {
    const int index = Random::Range(0, static_cast<int>(pool.size()));
    drawn.push_back(pool.at(index));
    pool.erase(pool.begin() + index);
  }
  return drawn;
}

bool NumberPicker::Contains(std::span<const int> numbers, int number) {
  return std::ranges::find(numbers, number) != numbers.end();
}

int NumberPicker::CountMatches(std::span<const int> numbers, std::span<const int> draw) {
  return static_cast<int>(std::ranges::count_if(numbers, [&](int number) { return Contains(draw, number); }));
}
