/*
 * Draws from one shared generator, seeded by the system on first use; Seed restarts it, making
 * later draws repeatable.
 */
#include "platform/random.h"

#include <random>

namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }();
  return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

int Random::Range(int min, int max) {
  return max > min ? std::uniform_int_distribution(min, max - 1)(Generator()) : min;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

// Keeps 24 bits, as many as a float holds exactly, so rounding can't reach 1.
float Random::Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }

std::uint64_t Random::Bits() { return Generator()(); }
