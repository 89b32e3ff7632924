/*
 * Filters text by hiding web addresses and listed words behind stars, lowering long runs of
 * capitals and cutting long runs of punctuation. `ReplaceAll` runs the steps that `WordChecks`
 * turns on, each working on the result of the one before. They share `ReplaceRuns`, which splits
 * the text by a kind of character and leaves the rest as it is. The word list comes from a
 * resource file and is read once, at the first word that needs it.
 */
#include "platform/bad_word_filter.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/resources.h"

namespace {

constexpr std::size_t kMostCapitals = 7;
constexpr std::size_t kMostPunctuation = 3;

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return IsCapital(c) ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsLetter(char c) {
  // In UTF-8, bytes from 0x80 up belong to characters beyond ASCII, and counting them as letters
  // keeps such words whole.
  return (Lower(c) >= 'a' && Lower(c) <= 'z') || static_cast<unsigned char>(c) >= 0x80;
}
bool IsWordCharacter(char c) { return IsLetter(c) || IsDigit(c) || c == '@' || c == '$'; }
bool IsPunctuation(char c) { return std::string_view("!?.,;:").find(c) != std::string_view::npos; }

/// Replaces each longest run of characters of one kind by what `replace` makes of it.
template <class Belongs, class Replace>
std::string ReplaceRuns(std::string_view text, Belongs belongs, Replace replace) {
  std::string result;
  while (!text.empty()) {
    const auto length = static_cast<std::size_t>(std::ranges::find_if_not(text, belongs) - text.begin());
    // A character of another kind is copied alone, and at least one is removed each time, so the
    // loop ends.
    result += length > 0 ? replace(std::string(text.substr(0, length))) : std::string(1, text[0]);
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return result;
}

std::string Lowered(std::string text) {
  std::ranges::transform(text, text.begin(), Lower);
  return text;
}

/// Reads digits and signs as the letters that they stand in for.
std::string Undisguised(const std::string& word) {
  constexpr std::string_view kDisguises = "013457@$";
  constexpr std::string_view kLetters = "oieastas";
  std::string plain = Lowered(word);
  for (char& c : plain) {
    // Both strings go by the same index: 3 turns into e and 0 into o, so "h3ll0" reads as "hello".
    if (const std::size_t index = kDisguises.find(c); index != kDisguises.npos) c = kLetters[index];
  }
  return plain;
}

struct ListedWord {
  std::string letters;
  bool anywhere;  // also inside longer words

  /// What follows the listed word at the front of `text`, in which any of its letters may be drawn out.
  std::optional<std::string_view> After(std::string_view text) const {
    for (std::size_t i = 0; i < letters.size(); ++i) {
      if (!text.starts_with(letters[i])) return std::nullopt;
      // A letter listed twice must be there twice, so the first takes one and the last takes all
      // the rest. For "fool", "foooool" matches but "fol" doesn't.
      const bool doubled = i + 1 < letters.size() && letters[i + 1] == letters[i];
      text.remove_prefix(doubled ? 1 : std::min(text.find_first_not_of(letters[i]), text.size()));
    }
    return text;
  }

  bool Matches(std::string_view word) const {
    // A whole word may also end in a plural s. At a mismatch `After` gives nothing, which equals
    // neither text.
    if (!anywhere) return After(word) == "" || After(word) == "s";
    for (; !word.empty(); word.remove_prefix(1)) {
      if (After(word)) return true;
    }
    return false;
  }
};

std::vector<ListedWord> ReadList() {
  std::vector<ListedWord> list;
  std::ifstream file(Resources::Folder() / "bad_words.txt");
  for (std::string word; file >> word;) {
    // A # starts a comment up to the end of the line, and a leading * marks a word to be found
    // inside longer ones. Entries must be in lower case and without the signs that `Undisguised`
    // replaces, or they match nothing.
    if (word.starts_with('#')) {
      std::getline(file, word);
    } else {
      list.push_back({word.substr(word.starts_with('*') ? 1 : 0), word.starts_with('*')});
    }
  }
  return list;
}

bool IsBadWord(const std::string& word) {
  static const std::vector<ListedWord> list = ReadList();
  // Tested on the word as written, since "700" would be undisguised to "too".
  if (std::ranges::none_of(word, IsLetter)) return false;  // players talk about numbers
  const std::string plain = Undisguised(word);
  return std::ranges::any_of(list, [&](const ListedWord& listed) { return listed.Matches(plain); });
}

bool IsAddress(const std::string& token) {
  static constexpr std::array<std::string_view, 20> kEndings{
      ".com", ".net", ".org", ".info", ".biz", ".io", ".co", ".gg", ".tv",     ".app",
      ".xyz", ".ly",  ".ru",  ".cn",   ".de",  ".uk", ".fr", ".eu", ".casino", ".online"};
  const std::string text = Lowered(token);
  if (text.find("://") != text.npos || text.starts_with("www.")) return true;
  return std::ranges::any_of(kEndings, [&](std::string_view ending) {
    // Begins at 1, so that there is a character before the ending to look at.
    for (std::size_t at = text.find(ending, 1); at != text.npos; at = text.find(ending, at + 1)) {
      // Index `size()` of a `std::string` gives a null character, so an ending at the very end
      // counts. "a.com/b" is an address, while "a.community" isn't, as a letter follows.
      if (IsWordCharacter(text[at - 1]) && !IsLetter(text[at + ending.size()])) return true;
    }
    return false;
  });
}

std::string StarsIf(bool hidden, const std::string& text) {
  // One star for each byte, so the length stays the same.
  return hidden ? std::string(text.size(), '*') : text;
}

std::string Unshouted(const std::string& word) {
  if (std::ranges::any_of(word, IsDigit)) return word;  // an id, and no shout
  // A run of 8 capitals is lowered and one of 7 stays, even within a longer word.
  return ReplaceRuns(word, IsCapital,
                     [](const std::string& run) { return run.size() > kMostCapitals ? Lowered(run) : run; });
}

}  // namespace

bool BadWordFilter::Contains(std::string_view text, WordChecks checks) {
  // True for whatever the chosen checks would change, including capitals and punctuation.
  return ReplaceAll(text, checks) != text;
}

std::string BadWordFilter::ReplaceAll(std::string_view text, WordChecks checks) {
  std::string result(text);
  if (checks.domains) {
    // Addresses go first, while they are whole: starring a listed word before would turn
    // "word.com" into "****.com", which `IsAddress` doesn't accept. Only a space ends a token, so
    // punctuation attached to an address is starred with it.
    result = ReplaceRuns(
        result, [](char c) { return c != ' '; },
        [](const std::string& token) { return StarsIf(IsAddress(token), token); });
  }
  if (checks.badWords) {
    result = ReplaceRuns(result, IsWordCharacter,
                         [](const std::string& word) { return StarsIf(IsBadWord(word), word); });
  }
  if (checks.capitals) result = ReplaceRuns(result, IsWordCharacter, Unshouted);
  if (checks.punctuation) {
    result = ReplaceRuns(result, IsPunctuation,
                         [](const std::string& run) { return run.substr(0, kMostPunctuation); });
  }
  return result;
}
