#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Numbers as text and back, the same on every machine. Whatever rounds here takes halves to the even side.
namespace NumberFormat {

/// The stored form: up to 15 significant digits for a double and 7 for a float, as 1500, 2.5 or 1E+15.
std::string General(double value);
std::string General(float value);
std::string General(int value);

/// The formats "N0" and "n0", or "N2" with two decimals: 1,234,567.
std::string Grouped(double value, int decimals = 0);
/// The format "#,#.##", which has no needless zero: 60,000 or 1,234.5, and nothing at all for zero.
std::string GroupedCompact(double value);
/// The format "C", or "c0" with no decimals: $1,234.50.
std::string Currency(double dollars, int decimals = 2);

double RoundHalfToEven(double value);

/// Reads an int, a float or a double, with blanks around it or not. NaN and infinity do not parse.
template <class Number>
std::optional<Number> TryParse(std::string_view text);

}  // namespace NumberFormat
