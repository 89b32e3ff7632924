#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "host/bitmap.h"
#include "platform/device.h"

/// How to start the game. The defaults suit a simulated run.
struct LaunchOptions {
  std::filesystem::path profile;  ///< Empty for the program's default.
  std::string server;             ///< Empty for the embedded backend; never ends in a slash.
  PixelSize size{1280, 720};
  bool fullscreen = false;
  DevicePlatform device = DevicePlatform::Android;
  std::map<std::string, std::string> extras;  ///< Of the launch intent.
  std::string scene;                          ///< Empty for the start scene.

  // For the driver and the tests.
  std::optional<std::uint64_t> seed;
  std::optional<DateTime> now;  ///< UTC.
};

enum class Program { Game, Driver };

/// Gives the options, or an exit code once it has printed the help, the version or what is wrong.
std::variant<LaunchOptions, int> ParseCommandLine(Program program, int argc, const char* const* argv);
