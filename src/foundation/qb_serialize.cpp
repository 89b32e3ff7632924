/*
 * Appends fields to a record's text and splits a delimited text in a single pass.
 */
#include "foundation/qb_serialize.h"

namespace QBSerialize {

void Append(std::string& text, std::string_view valueText, bool first) {
  if (!text.empty() || !first) text += ';';
  text += valueText;
}

std::vector<std::string> DeserializeToFields(std::string_view text, char delimiter) {
  if (text.empty()) return {};
  // Starts with one empty field, so "a;" split at ";" gives "a" and "".
  std::vector<std::string> fields(1);
  for (const char character : text) {
    if (character == delimiter) {
      fields.emplace_back();
    } else {
      fields.back() += character;
    }
  }
  return fields;
}

}  // namespace QBSerialize
