#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// A character here is one code point.
namespace Utf8 {

/// Each byte that belongs to no valid sequence becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::string Encode(char32_t character);

bool IsValid(std::string_view text);
std::size_t Length(std::string_view text);
/// The first `count` characters, none of them split.
std::string Truncate(std::string_view text, std::size_t count);

}  // namespace Utf8
