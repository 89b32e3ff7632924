#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

/// Knuth's subtractive generator. Its exact sequence decides layouts that must be the same on every device.
class SeededRandom {
 public:
  explicit SeededRandom(std::int32_t seed);

  /// From 0 up to but not including the largest int.
  std::int32_t Sample();
  /// From 0 up to but not including `bound`.
  int Next(int bound);

 private:
  std::array<std::int32_t, 56> state{};  // counted from 1
  int first = 0;
  int second = 21;
};

namespace ShuffleExtension {

/// Shuffles in place; one seed gives one order.
template <class T>
void Shuffle(std::vector<T>& list, std::int32_t seed) {
  SeededRandom random(seed);
  for (int count = static_cast<int>(list.size()); count > 1; --count) {
    std::swap(list[count - 1], list[random.Next(count)]);
  }
}

template <class T>
void OldShuffle(std::vector<T>& list, std::int32_t seed) {
  Shuffle(list, seed);
}

}  // namespace ShuffleExtension
