/*
 * Writes numbers as text and parses them again. `Grouped` does the work for the compact and
 * currency forms, which then edit its text, and it hands NaN and infinities to `General`.
 */
#include "foundation/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace NumberFormat {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::string WithSignificantDigits(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);  // no "-0"
}

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

}  // namespace

// Fifteen digits hide binary noise: the sum of 0.1 and 0.2 is stored as 0.3.
std::string General(double value) { return WithSignificantDigits(value, 15); }
std::string General(float value) { return WithSignificantDigits(value, 7); }
std::string General(int value) { return std::to_string(value); }

std::string Grouped(double value, int decimals) {
  if (!std::isfinite(value)) return General(value);
  // The sign is left off until the end, so that the commas are placed by counting digits alone.
  std::string text = fmt::format("{:.{}f}", std::abs(value), decimals);
  // Works leftward from the point or the end: 1234567 becomes 1234,567 and then 1,234,567.
  for (std::size_t end = std::min(text.find('.'), text.size()); end > 3; end -= 3) text.insert(end - 3, ",");
  // Keeps -0.4 without decimals from showing as "-0".
  const bool roundsToZero = text.find_first_not_of("0.") == std::string::npos;
  return value < 0 && !roundsToZero ? "-" + text : text;
}

std::string GroupedCompact(double value) {
  std::string text = Grouped(value, 2);
  while (text.ends_with('0')) text.pop_back();
  // The point has shielded the zeros of the whole part, so 60,000.00 ends as 60,000.
  if (text.ends_with('.')) text.pop_back();
  // A leading zero goes as well: 0.5 becomes ".5", and zero becomes an empty text.
  if (text.starts_with('0') || text.starts_with("-0")) text.erase(text.find('0'), 1);
  return text;
}

// The sign stays in front, as in -$5.00.
std::string Currency(double dollars, int decimals) {
  std::string text = Grouped(dollars, decimals);
  return text.insert(text.starts_with('-') ? 1 : 0, "$");
}

double RoundHalfToEven(double value) { return std::nearbyint(value); }

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trim(text);
  // `from_chars` takes no plus sign. "+-5" keeps its plus and is so refused, instead of passing as
  // -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // The whole text must be used up, so "12abc" fails, as does a number out of range.
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The template's body is in this source file, so each type that callers use needs its line here.
template std::optional<int> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

}  // namespace NumberFormat
