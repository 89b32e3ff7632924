/*
 * Converts between UTF-8 bytes and code points. Decoding takes characters off the front of a view
 * until it is empty, and a refused sequence costs just its first byte, so the loop ends on
 * malformed input too. Validity, length and truncation are built on that decoder.
 */
#include "platform/utf8.h"

#include <array>
#include <bit>

namespace {

constexpr char32_t kReplacement = 0xfffd;

/// Takes one character off the front, or one byte that begins none.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  // The leading one bits give the length of the sequence: 0xe2 has three, so two bytes follow. A
  // stray continuation byte yields 0 and is refused.
  const auto following = static_cast<std::size_t>(std::countl_one(lead) - 1);
  if (following < 1 || following > 3 || following > text.size()) return kReplacement;
  char32_t character = lead & (0x3f >> following);
  for (const unsigned char byte : text.substr(0, following)) {
    if ((byte & 0xc0) != 0x80) return kReplacement;
    character = character << 6 | (byte & 0x3f);
  }

  // Refuses overlong forms: c0 80 decodes to 0, below the 0x80 that a two-byte sequence must
  // reach.
  static constexpr std::array<char32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xd800 && character <= 0xdfff;
  if (character < kSmallest[following] || character > 0x10ffff || surrogate) return kReplacement;
  text.remove_prefix(following);
  return character;
}

}  // namespace

namespace Utf8 {

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string Encode(char32_t character) {
  if (character < 0x80) return {static_cast<char>(character)};
  const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  // The cast keeps the low byte: with two to follow, 0xff80 >> 2 ends in 0xe0, so U+20AC becomes
  // e2 82 ac.
  std::string bytes{static_cast<char>(0xff80 >> following | character >> 6 * following)};
  for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
  return bytes;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) text += Encode(character);
  return text;
}

// A bad byte comes back as the three bytes of U+FFFD and breaks the equality, while a genuine
// U+FFFD survives the round trip.
bool IsValid(std::string_view text) { return Encode(Decode(text)) == text; }

std::size_t Length(std::string_view text) { return Decode(text).size(); }

std::string Truncate(std::string_view text, std::size_t count) {
  return Encode(Decode(text).substr(0, count));
}

}  // namespace Utf8
