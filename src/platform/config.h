#pragma once

#include <string>
#include <string_view>

/// The settings of the build, from assets/config.json: keys, ids, tokens and addresses.
class Config {
 public:
  /// The text at a dotted path such as "ads.android.rewardedAdID". Throws when there is none.
  static std::string Get(std::string_view path);
  /// Replaces a text for this process.
  static void Override(std::string_view path, std::string value);

  static std::string_view AppVersion();
};
