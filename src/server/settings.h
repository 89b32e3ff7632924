#pragma once

#include <filesystem>
#include <string>

#include "server/clock.h"
#include "server/draw_source.h"
#include "server/location.h"

namespace server {

/// As a data file: nothing is kept beyond the core's life.
inline constexpr const char* kInMemory = ":memory:";

struct Settings {
  /// Created when it does not exist.
  std::filesystem::path dataFile = kInMemory;
  /// Where the location lookup places every player.
  std::string country = LocaleCountry();
  Clock clock = SystemTime;
  DrawSource drawSource = SecureDraw;
};

}  // namespace server
