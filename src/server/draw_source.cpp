/*
 * Draws distinct numbers by shuffling a full drum and taking the first ones, either from the
 * system's generator or repeatably from a seed.
 */
#include "server/draw_source.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace server {
namespace {

Balls Draw(std::uniform_random_bit_generator auto& generator) {
  std::array<int, protocol::kHighestNumber> drum;
  std::iota(drum.begin(), drum.end(), 1);
  std::ranges::shuffle(drum, generator);
  Balls balls;
  std::copy_n(drum.begin(), balls.size(), balls.begin());
  return balls;
}

}  // namespace

Balls SecureDraw(int /*drawId*/) {
  std::random_device generator("/dev/urandom");
  return Draw(generator);
}

DrawSource SeededDraws(uint32_t seed) {
  return [seed](int drawId) {
    // Mixing in the id makes each draw independent of which others were asked for before.
    std::seed_seq seeds{seed, static_cast<uint32_t>(drawId)};
    std::mt19937 generator(seeds);
    return Draw(generator);
  };
}

}  // namespace server
