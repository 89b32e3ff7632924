/*
 * Turns the command line into LaunchOptions or an exit code. The small Parse functions each take a
 * text and give an optional, empty when the text is not valid. AddParsed ties such a function to
 * an option, so that a bad value becomes a ValidationError, and ParseCommandLine turns parse
 * errors into a printed line and an exit code. The game and the driver share most options;
 * AddOptions parts them near its end.
 */
#include "app/launch_options.h"

#include <charconv>
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "keno/odd_checker.h"
#include "platform/config.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kShortestSide = 240;
constexpr int kLongestSide = 8192;

// The number must fill the whole text, so "720p" is refused. With no digits or on overflow
// from_chars leaves side at 0, which the lower bound refuses, so the error code needs no check of
// its own.
std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  if (end != text.data() + text.size() || side < kShortestSide || side > kLongestSide) return std::nullopt;
  return side;
}

// Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
// is not a whole number.
std::optional<PixelSize> ParseSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const std::optional<int> width = ParseSide(text.substr(0, cross));
  const std::optional<int> height = ParseSide(text.substr(cross + 1));
  return width && height ? std::optional(PixelSize{*width, *height}) : std::nullopt;
}

// The slashes go before the scheme is checked, so a scheme with nothing after it loses its own
// slashes and is refused.
std::optional<std::string> ParseServer(std::string_view url) {
  while (url.ends_with('/')) url.remove_suffix(1);
  if (!url.starts_with("http://") && !url.starts_with("https://")) return std::nullopt;
  return std::string(url);
}

std::optional<DevicePlatform> ParseDevice(std::string_view name) {
  if (name == "android") return DevicePlatform::Android;
  if (name == "fireos") return DevicePlatform::FireOS;
  if (name == "ios") return DevicePlatform::IOS;
  if (name == "editor") return DevicePlatform::Editor;
  return std::nullopt;
}

std::optional<DateTime> ParseUtc(std::string_view text) {
  return DateTime::TryParse(text, DateTime::Zoned::ToUtc);
}

// Gives the name of the scene that simulates the mode, not the mode, so the result can go straight
// into the scene option.
std::optional<std::string> ParseOddsChecker(std::string_view name) {
  for (const GameModeType mode : OddChecker::kModes) {
    if (name == ToString(mode)) return OddChecker::SceneName(mode);
  }
  return std::nullopt;
}

// Holds bare pointers that the stored callback copies, so the texts must outlive the parser;
// literals do.
struct OptionText {
  const char* name;
  const char* value;
  const char* help;
};

template <class Target, class Parse>
void AddParsed(CLI::App& parser, OptionText text, Target& target, Parse parse) {
  // Runs during parse, long after AddParsed has returned. The text is therefore captured by value,
  // and the target by reference, so it must stay in place until parsing ends.
  const auto store = [text, parse, &target](const std::string& given) {
    const auto parsed = parse(given);
    if (!parsed)
      throw CLI::ValidationError(text.name, fmt::format("\"{}\" is not a valid {}", given, text.value));
    target = *parsed;
  };
  parser.add_option_function<std::string>(text.name, store, text.help)->type_name(text.value);
}

void AddExtras(CLI::App& parser, LaunchOptions& options) {
  const auto store = [&options](const std::vector<std::string>& extras) {
    for (const std::string& extra : extras) {
      const std::size_t equals = extra.find('=');
      // The key may not be empty but the value may: "a=" stores an empty text, and "a=b=c" stores
      // "b=c" under "a". A repeated key keeps its last value.
      if (equals == 0 || equals == std::string::npos)
        throw CLI::ValidationError("--extra", fmt::format("\"{}\" is not a valid KEY=VALUE", extra));
      options.extras[extra.substr(0, equals)] = extra.substr(equals + 1);
    }
  };
  parser
      .add_option_function<std::vector<std::string>>("--extra", store,
                                                     "Launch as by a link, such as openlivekeno=yes")
      ->type_name("KEY=VALUE");
}

void AddOptions(CLI::App& parser, Program program, LaunchOptions& options) {
  const bool isGame = program == Program::Game;
  parser.set_version_flag("--version", fmt::format("Starnolia {}", Config::AppVersion()));
  parser
      .add_option("--profile", options.profile,
                  isGame ? "The player's files (default: starnolia in the XDG data folder)"
                         : "The player's files (default: a temporary folder)")
      ->type_name("DIR");
  AddParsed(parser, {"--server", "URL", "Play on a shared server, such as http://127.0.0.1:7780"},
            options.server, ParseServer);
  AddParsed(parser, {"--size", "WxH", "The size of the window (default: 1280x720)"}, options.size, ParseSize);
  AddParsed(parser, {"--device", "KIND", "Behave as on android (default), fireos, ios or in the editor"},
            options.device, ParseDevice);
  AddExtras(parser, options);
  // Writes the same field as --scene, so of the two only one can take effect.
  AddParsed(parser,
            {"--odds-checker", "MODE",
             "Simulate the returns of Classic, Vidirir, Dizovezuz, TripleTrouble or DizovezuzMax"},
            options.scene, ParseOddsChecker);
  // The game's parser stops here, so --seed, --now and --scene are unknown to it and end as usage
  // errors. The driver in turn has no --fullscreen.
  if (isGame) {
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen; F11 switches");
    return;
  }
  parser.add_option("--seed", options.seed, "Makes chance repeat itself")->type_name("N");
  AddParsed(parser, {"--now", "TIME", "Sets the clock (default: 2027-01-05T12:00:00Z)"}, options.now,
            ParseUtc);
  parser.add_option("--scene", options.scene, "Opens another scene first")->type_name("NAME");
}

}  // namespace

std::variant<LaunchOptions, int> ParseCommandLine(Program program, int argc, const char* const* argv) {
  const bool isGame = program == Program::Game;
  CLI::App parser(isGame ? "Starnolia, a video Keno game."
                         : "Plays Starnolia with no display: a command a line in, a line of JSON out.",
                  isGame ? "starnolia" : "starnolia-drive");
  if (!isGame) {
    parser.footer(
        "Commands: wait SECONDS, screen, tap NAME, hold NAME SECONDS, drag NAME DX DY, back, type TEXT,\n"
        "get KEY, set KEY VALUE, away SECONDS, offline, online, shot FILE.png");
  }
  // The parser's callbacks hold references into this object, so it has to exist before the options
  // are added and stay put until parse is done.
  LaunchOptions options;
  AddOptions(parser, program, options);
  try {
    parser.parse(argc, argv);
    return options;
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as exceptions too. CLI::Success derives from
    // CLI::ParseError, so it must be caught first, or asking for help would be reported as an
    // error.
    return parser.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", parser.get_name(), error.what());
    return kUsageError;
  }
}
