#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/number_format.h"

/// Thrown for a text that is not the number that it should be.
struct FormatError : std::invalid_argument {
  explicit FormatError(std::string_view text) : std::invalid_argument("not a number: " + std::string(text)) {}
};

/// Texts as numbers, for callers that have checked them; `NumberFormat::TryParse` does both in one step.
namespace StringExtension {

template <class Number>
Number Parse(std::string_view s) {
  if (const auto number = NumberFormat::TryParse<Number>(s)) return *number;
  throw FormatError(s);
}

inline bool IsInt(std::string_view s) { return NumberFormat::TryParse<int>(s).has_value(); }
inline bool IsFloat(std::string_view s) { return NumberFormat::TryParse<float>(s).has_value(); }
inline bool IsDouble(std::string_view s) { return NumberFormat::TryParse<double>(s).has_value(); }

inline int Int(std::string_view s) { return Parse<int>(s); }
inline float Float(std::string_view s) { return Parse<float>(s); }
/// The empty text is 0.
inline double Double(std::string_view s) { return s.empty() ? 0 : Parse<double>(s); }

}  // namespace StringExtension
