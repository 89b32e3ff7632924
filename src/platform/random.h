#pragma once

#include <cstdint>

/// The game's one source of chance: one seed gives one run. Without a seed, the operating system gives one.
class Random {
 public:
  static void Seed(std::uint64_t seed);

  /// Uniform from `min` up to but not including `max`; `min` when that range is empty.
  static int Range(int min, int max);
  static float Range(float min, float max);
  /// Uniform from 0 up to but not including 1.
  static float Value();
  static std::uint64_t Bits();
};
