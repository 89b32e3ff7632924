#pragma once

namespace BoolExtension {

constexpr int Int(bool val) { return val ? 1 : 0; }

}  // namespace BoolExtension

namespace IntExtension {

/// A stored flag is set only when it is exactly 1.
constexpr bool Bool(int value) { return value == 1; }

/// Unlike `std::clamp` it allows `max` below `min`, as the last index of an empty list is.
constexpr int Clamp(int value, int min, int max) { return value < min ? min : value > max ? max : value; }

}  // namespace IntExtension
