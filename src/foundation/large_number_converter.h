#pragma once

#include <string>
#include <string_view>

/// Amounts in a short form: 12,345 and then 1.500M, 2.500T, 1.000aa.
class LargeNumberConverter {
 public:
  enum class NameType { Names, Alphabetical };

  /// How many thousands deep the value is: 1 for thousands, 2 for millions, up to 102.
  static int GetMultiplier(double value);
  static std::string GetName(double value) { return GetName(GetMultiplier(value)); }
  static std::string GetName(int multiplier);

  /// `returnPure` leaves out the monospace tags, and `hideDetailed` the decimals' trailing zeros. Mind that
  /// the two functions take them in opposite orders.
  static std::string GetValue(double value, bool returnPure = false, bool hideDetailed = false);
  static std::string GetValueAndName(double value, bool hideDetailed = false, bool returnPure = false);

  /// Makes the digits monospaced, so that a counting number does not jitter.
  static std::string NumberSpacingCorrection(std::string_view text);

  static void SetNametype(NameType mode) { currNametype = mode; }

 private:
  static inline NameType currNametype = NameType::Alphabetical;
};
