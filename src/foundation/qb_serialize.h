#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/number_format.h"
#include "foundation/string_extension.h"
#include "platform/log.h"

/// Simple values as one line of text: "," between the elements of a list, ";" between the fields of a record.
namespace QBSerialize {

template <class T>
concept IsText = std::convertible_to<T, std::string_view>;

template <class T>
concept IsSupported = IsText<T> || std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, double>;

template <IsSupported T>
std::string TextOf(const T& value) {
  if constexpr (IsText<T>) {
    return std::string(value);
  } else {
    return NumberFormat::General(value);
  }
}

/// Joins a list. Empty texts are left out.
template <IsSupported T>
std::string Serialize(const std::vector<T>& values, std::string_view delimiter) {
  std::string text;
  for (const T& value : values) {
    const std::string piece = TextOf(value);
    if (!text.empty() && !piece.empty()) text += delimiter;
    text += piece;
  }
  return text;
}

/// Adds a field, after a ";" unless it may be the first and nothing stands before it.
void Append(std::string& text, std::string_view valueText, bool first);

template <IsSupported... Fields>
std::string AppendSerialize(std::string text, const Fields&... values) {
  (Append(text, TextOf(values), true), ...);
  return text;
}

/// Joins the fields of a record.
template <IsSupported... Fields>
std::string Serialize(const Fields&... values) {
  return AppendSerialize({}, values...);
}

/// Splits at every delimiter, and keeps empty pieces. The empty text has none.
std::vector<std::string> DeserializeToFields(std::string_view text, char delimiter);

/// The empty text is 0. Throws `FormatError` for another that is no number.
template <IsSupported T>
T DeserializeField(std::string_view text) {
  if constexpr (IsText<T>) {
    return T(text);
  } else {
    return text.empty() ? 0 : StringExtension::Parse<T>(text);
  }
}

/// A list with a piece that does not parse is logged and reads as empty.
template <IsSupported T>
std::vector<T> DeserializeListField(std::string_view text) {
  try {
    std::vector<T> values;
    for (const std::string& piece : DeserializeToFields(text, ','))
      values.push_back(DeserializeField<T>(piece));
    return values;
  } catch (const FormatError&) {
    Log::Warning("Could not parse the list: " + std::string(text));
    return {};
  }
}

}  // namespace QBSerialize
