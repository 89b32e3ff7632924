#pragma once

#include <string>

/// A filter for a `TextInput` or the keyboard: Latin letters, digits, white space and common punctuation.
namespace LatinCharValidator {

/// The typed character, or zero to refuse it.
char32_t Validate(const std::string& text, char32_t typed);

}  // namespace LatinCharValidator
