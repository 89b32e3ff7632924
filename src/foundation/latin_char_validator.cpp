/*
 * Accepts a character if it lies in one of the ranges or occurs in the list of single characters,
 * and otherwise returns zero. The text typed so far plays no part.
 */
#include "foundation/latin_char_validator.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// Both ends are included. The gaps between the accented ranges leave out the signs × and ÷.
constexpr std::pair<char32_t, char32_t> kRanges[] = {{U'a', U'z'},   {U'A', U'Z'},          {U'0', U'9'},
                                                     {U'À', U'Ö'},   {U'Ø', U'ö'},          {U'ø', U'ÿ'},
                                                     {U'\t', U'\r'}, {U'\u2000', U'\u200a'}};
constexpr std::u32string_view kOthers =
    U"Œœẞ"
    U"!@#$^&*()-+[]{}\\|;:'\",.<>/?`~_="
    U" \u0085\u00a0\u1680\u2028\u2029\u202f\u205f\u3000";

}  // namespace

char32_t LatinCharValidator::Validate(const std::string& /*text*/, char32_t typed) {
  const auto holdsTyped = [typed](const auto& range) {
    return typed >= range.first && typed <= range.second;
  };
  return std::ranges::any_of(kRanges, holdsTyped) || kOthers.find(typed) != kOthers.npos ? typed : 0;
}
