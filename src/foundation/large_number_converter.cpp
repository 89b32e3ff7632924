/*
 * Shortens an amount by dividing it by a power of 1000 and adding that power's suffix.
 * `GetMultiplier` picks the power for both the number and the suffix, which keeps the two in step.
 * Amounts that round to less than a million are written out in full with an empty suffix.
 */
#include "foundation/large_number_converter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "foundation/number_format.h"

namespace {

using NumberFormat::RoundHalfToEven;

// Indexed by multiplier: 0 and 1 have no suffix, and from 5 on the letter pairs take over.
constexpr std::array<std::string_view, 5> kNamesUSAlphabetical = {"", "", "M", "B", "T"};
constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz";
// 1000 to the power 102 is 1e306; one step more would overflow a double.
constexpr int kMaxMultiplier = 102;

// Rounding comes first, so 999,999.6 already counts as a million.
bool HasShortForm(double value) { return RoundHalfToEven(value) >= 1'000'000; }

/// A hair below 1000 to that power, which takes 1,000,500 up to 1.001M.
double Divisor(int multiplier) {
  // Each step takes off one factor of 1000. With an exact 1e6, 1,000,500 would come to 1000.5
  // thousandths and round to the even 1000.
  double divisor = 1e306;
  for (int step = kMaxMultiplier; step > multiplier; --step) divisor /= 1000;
  return divisor;
}

// Negative amounts have no short form and are written without grouping, as -12345.
std::string NumberPart(double value, bool hideDetailed) {
  if (!HasShortForm(value)) {
    return value < 0 ? NumberFormat::General(RoundHalfToEven(value)) : NumberFormat::Grouped(value);
  }
  const double divisor = Divisor(LargeNumberConverter::GetMultiplier(value));
  const double shortened = RoundHalfToEven(value / divisor * 1000) / 1000;
  return hideDetailed ? NumberFormat::General(shortened) : fmt::format("{:.3f}", shortened);
}

}  // namespace

int LargeNumberConverter::GetMultiplier(double value) {
  // Written as a negation so that NaN leaves here too, before the logarithm.
  if (!(value > 0)) return 0;
  // Rounding lifts values just under a power of 1000 to the next suffix: 999,999,999 has an
  // exponent of 9 and shows as 1.000B, not 1000.000M.
  const double exponent = RoundHalfToEven(std::log10(value) * 1e6) / 1e6;
  // The rounded exponent reaches 6 at 999,999 already, which is still written out.
  const double highest = HasShortForm(value) ? kMaxMultiplier : 1;
  return static_cast<int>(std::clamp(std::floor(exponent / 3), 0.0, highest));
}

std::string LargeNumberConverter::GetName(int multiplier) {
  const std::size_t index = std::clamp(multiplier, 0, kMaxMultiplier);
  if (index < kNamesUSAlphabetical.size()) return std::string(kNamesUSAlphabetical[index]);
  // Multiplier 5 is pair 0, "aa"; 31 is pair 26, "ba"; the highest, 102, is pair 97, "dt".
  const std::size_t pair = index - kNamesUSAlphabetical.size();
  return {kAlphabet[pair / kAlphabet.size()], kAlphabet[pair % kAlphabet.size()]};
}

std::string LargeNumberConverter::GetValue(double value, bool returnPure, bool hideDetailed) {
  const std::string text = NumberPart(value, hideDetailed);
  return returnPure ? text : NumberSpacingCorrection(text);
}

std::string LargeNumberConverter::GetValueAndName(double value, bool hideDetailed, bool returnPure) {
  return GetValue(value, returnPure, hideDetailed) + GetName(value);
}

std::string LargeNumberConverter::NumberSpacingCorrection(std::string_view text) {
  constexpr std::string_view kOpen = "<mspace=.6em>";
  constexpr std::string_view kClose = "</mspace>";
  // A text with a point is split there, otherwise at its commas. The separator stays outside the
  // tags and keeps its natural width.
  const char separator = text.find('.') != std::string_view::npos ? '.' : ',';
  std::string spaced(kOpen);
  for (const char character : text) {
    if (character == separator) spaced += kClose;
    spaced += character;
    if (character == separator) spaced += kOpen;
  }
  return spaced.append(kClose);
}
