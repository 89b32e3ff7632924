#pragma once

#include <string>
#include <string_view>

/// The kinds of check; all are on unless switched off.
struct WordChecks {
  bool badWords = true;     ///< The words of assets/bad_words.txt, also in common disguises.
  bool domains = true;      ///< Web and mail addresses.
  bool capitals = true;     ///< Long runs of capital letters.
  bool punctuation = true;  ///< Long runs of punctuation marks.
};

/// Keeps display names and the chat friendly.
class BadWordFilter {
 public:
  static bool Contains(std::string_view text, WordChecks checks = {});

  /// Stars out bad words and addresses, lowers excess capitals and shortens excess punctuation.
  static std::string ReplaceAll(std::string_view text, WordChecks checks = {});
};
