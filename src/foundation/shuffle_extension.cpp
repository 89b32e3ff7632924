/*
 * Fills a table of 55 numbers from the seed, then draws each sample as the difference of two
 * entries, which replaces one of them. Any change to the arithmetic or its order changes the
 * sequence for a given seed.
 */
#include "foundation/shuffle_extension.h"

#include <cstdlib>
#include <limits>

namespace {

constexpr std::int32_t kBig = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSeed = 161'803'398;

std::int32_t WrappingDifference(std::int64_t a, std::int64_t b) { return static_cast<std::int32_t>(a - b); }
std::int32_t Lifted(std::int32_t value) { return value < 0 ? value + kBig : value; }

}  // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
  // The smallest int has no positive counterpart, so it is swapped for the largest before abs. A
  // seed and its negative give the same sequence.
  std::int32_t previous = kSeed - (seed < -kBig ? kBig : std::abs(seed));
  std::int32_t next = 1;
  state[55] = previous;
  for (int i = 1; i < 55; ++i) {
    state[21 * i % 55] = next;
    previous = std::exchange(next, Lifted(WrappingDifference(previous, next)));
  }
  for (int pass = 0; pass < 4; ++pass) {
    for (int i = 1; i <= 55; ++i) state[i] = Lifted(WrappingDifference(state[i], state[1 + (i + 30) % 55]));
  }
}

std::int32_t SeededRandom::Sample() {
  first = first % 55 + 1;
  second = second % 55 + 1;
  const std::int32_t difference = WrappingDifference(state[first], state[second]);
  // Keeps samples below kBig, so that Next stays below its bound.
  return state[first] = Lifted(difference == kBig ? kBig - 1 : difference);
}

int SeededRandom::Next(int bound) { return static_cast<int>(Sample() * (1.0 / kBig) * bound); }
