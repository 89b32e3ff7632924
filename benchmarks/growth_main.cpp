// Counts what the game holds after a warm-up and again after many changes of scene, then after a day of
// auto-play, prints both and fails when anything has grown. `growth-check [CHANGES] [HOURS]`.

#include <cstdlib>
#include <fstream>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <malloc.h>

#include "driver/driver.h"
#include "driver/screen_reader.h"
#include "foundation/globals_accessor.h"
#include "frame_times.h"
#include "keno/base_game.h"
#include "keno/game_handler.h"
#include "keno/game_mode_type.h"
#include "livekeno/live_keno_handler.h"
#include "lobby/gamemode_selection.h"
#include "lobby/loader.h"
#include "lobby/wheel/login_rewards_handler.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/log.h"
#include "platform/scene_manager.h"
#include "platform/scene_object.h"
#include "platform/scheduler.h"
#include "platform/tween.h"

namespace {

constexpr double kSecondsInAnHour = 3600;
// Fonts, texts and lists reach their largest over the first few hundred changes, about 2 MB in all.
constexpr double kHeapSlackBytes = 3 << 20;

/// What the game holds at one moment.
struct Holdings {
  int objects = SceneObject::Count();
  int components = Component::Count();
  std::size_t listeners = EventBase::TotalListenerCount();
  std::size_t routines = Scheduler::RunningCount();
  std::size_t tweens = Tweens::RunningCount();
  std::size_t rasterBytes = 0;
  double heapBytes = HeapBytes();
  /// The live draws that the game keeps, which grow by one for each draw that it learns.
  double drawCacheBytes = DrawCacheBytes();

  /// What the allocator has handed out, large blocks of their own included.
  static double HeapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
  }

  static double DrawCacheBytes() {
    constexpr double kNode = 64;  // a map's node, beside its value
    double bytes = 0;
    for (const auto& [id, numbers] : LiveKenoHandler::drawNumbersSets)
      bytes += kNode + static_cast<double>(numbers.capacity() * sizeof(int));
    for (const auto& [id, rounds] : LiveKenoHandler::outcomeSets)
      bytes += kNode + static_cast<double>(rounds.capacity() * sizeof(LiveKenoDrawRound));
    bytes += static_cast<double>(LiveKenoHandler::jackpotValueSets.size()) * (kNode + sizeof(JackpotValues));
    return bytes;
  }
};

double MegaBytes(double bytes) { return bytes / (1 << 20); }

/// A line of /proc/self/status, such as the resident size "VmRSS" or its peak "VmHWM", in bytes.
double ProcessBytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field) && line[field.size()] == ':')
      return std::stod(line.substr(field.size() + 1)) * 1024;
  }
  return 0;
}

/// Prints the two counts side by side, and returns whether any has grown.
bool Compare(const char* stage, const Holdings& before, const Holdings& after) {
  fmt::print("{}:\n", stage);
  bool grew = false;
  const auto row = [&](const char* what, double first, double last, double slack, bool inMegaBytes) {
    const bool growth = last > first + slack;
    grew = grew || growth;
    if (inMegaBytes) {
      fmt::print("  {:<18} {:>10.2f} MB {:>10.2f} MB{}\n", what, MegaBytes(first), MegaBytes(last),
                 growth ? "  GROWN" : "");
    } else {
      fmt::print("  {:<18} {:>13} {:>13}{}\n", what, first, last, growth ? "  GROWN" : "");
    }
  };
  row("scene objects", before.objects, after.objects, 0, false);
  row("components", before.components, after.components, 0, false);
  row("event listeners", static_cast<double>(before.listeners), static_cast<double>(after.listeners), 0,
      false);
  row("routines", static_cast<double>(before.routines), static_cast<double>(after.routines), 0, false);
  row("tweens", static_cast<double>(before.tweens), static_cast<double>(after.tweens), 0, false);
  // The raster cache keeps to its budget, and the draws are kept on purpose: both are left out of the heap.
  const auto rasters = [](const Holdings& holdings) { return static_cast<double>(holdings.rasterBytes); };
  row("raster cache", rasters(before), rasters(after), Renderer::kCacheBudget - rasters(before), true);
  fmt::print("  {:<18} {:>10.2f} MB {:>10.2f} MB\n", "draw caches", MegaBytes(before.drawCacheBytes),
             MegaBytes(after.drawCacheBytes));
  const auto rest = [&](const Holdings& holdings) {
    return holdings.heapBytes - rasters(holdings) - holdings.drawCacheBytes;
  };
  row("heap, the rest", rest(before), rest(after), kHeapSlackBytes, true);
  fmt::print("  {:<18} {:>13} {:>10.2f} MB, at most {:.2f} MB\n", "process", "",
             MegaBytes(ProcessBytes("VmRSS")), MegaBytes(ProcessBytes("VmHWM")));
  return grew;
}

/// Closes the popups that come first, such as the shop's free gift.
void TapWhenReady(Driver& driver, std::string_view name) {
  const auto ready = [name] { return ScreenReader::CanTap(name); };
  while (driver.WaitUntil([&] { return ready() || ScreenReader::CanTap("close"); }, 300) && !ready()) {
    driver.Wait(0.5);
    driver.Tap("close");
  }
  if (!ready()) {
    throw std::runtime_error(fmt::format("\"{}\" never came, in {} beside {}", name,
                                         SceneManager::ActiveSceneName(),
                                         fmt::join(ScreenReader::Buttons(), " ")) +
                             fmt::format(" / {}", fmt::join(ScreenReader::Texts(), "|")));
  }
  driver.Wait(0.5);
  driver.Tap(name);
}

void WaitForScene(Driver& driver, Loader::LoadTarget target) {
  const std::string name = Loader::SceneName(target);
  const bool arrived =
      driver.WaitUntil([&] { return SceneManager::ActiveSceneName() == name && !Loader::IsChanging(); }, 60);
  if (!arrived) throw std::runtime_error("the scene " + name + " never came");
  driver.Wait(2);
}

/// Plays a little in the scene that it enters, and returns to the lobby.
class Tour {
 public:
  Tour(Driver& driver, FrameTimes& frames) : driver(driver), frames(frames) {}

  /// Visits to each of the seven modes and to Live Keno in turn.
  static constexpr int kRound = 14;

  /// Two changes: there and back.
  void Visit(int stop) {
    const bool live = stop % 2 == 1;
    const GameModeType mode = live ? GameModeType::LiveKeno : kSingleModes[(stop / 2) % kSingleModes.size()];
    GamemodeSelection::Enter(mode);
    if (live) {
      WaitForScene(driver, Loader::LoadTarget::LiveGame);
      frames.Run();
      driver.Back();
    } else {
      WaitForScene(driver, Loader::LoadTarget::Game);
      GameHandler::Game().QuickPick();
      TapWhenReady(driver, "start");
      driver.WaitUntil([] { return !GameHandler::Game().IsRevealing(); }, 60);
      frames.Run();
      TapWhenReady(driver, "home");
    }
    WaitForScene(driver, Loader::LoadTarget::Lobby);
    frames.Run();
  }

 private:
  static constexpr std::array kSingleModes{
      GameModeType::Classic, GameModeType::Vidirir,   GameModeType::Dizovezuz,   GameModeType::TripleTrouble,
      GameModeType::Power,   GameModeType::FirePower, GameModeType::DizovezuzMax};

  Driver& driver;
  FrameTimes& frames;
};

Holdings Take(const FrameTimes& frames) {
  Holdings holdings;
  holdings.rasterBytes = frames.Cache().Bytes();
  return holdings;
}

int Run(int changes, double hours) {
  Log::SetPrintThreshold(LogType::Error);
  Driver driver({.seed = 1});
  FrameTimes frames(driver);
  driver.Set("CASH", "1000000000");
  driver.Start();
  TapWhenReady(driver, "claim");
  TapWhenReady(driver, "continue");
  WaitForScene(driver, Loader::LoadTarget::Lobby);
  LoginRewardsHandler::SetLastClaimedDay(LoginRewardsHandler::Today());

  // Both counts follow the same round of visits, so that the same screens have been built last.
  Tour tour(driver, frames);
  for (int stop = 0; stop < Tour::kRound; ++stop) tour.Visit(stop);
  const Holdings afterWarmUp = Take(frames);
  for (int stop = 0; stop < changes / 2 - Tour::kRound; ++stop) tour.Visit(stop);
  for (int stop = 0; stop < Tour::kRound; ++stop) tour.Visit(stop);
  bool grew = Compare(fmt::format("after {} and {} more changes of scene", 2 * Tour::kRound, changes).c_str(),
                      afterWarmUp, Take(frames));

  GamemodeSelection::Enter(GameModeType::Classic);
  WaitForScene(driver, Loader::LoadTarget::Game);
  GlobalsAccessor::SetGameSpeed(3);
  GameHandler::Game().QuickPick();
  GameHandler::Game().StartAutoGames(1'000'000);
  const auto playAnHour = [&] {
    for (int minute = 0; minute < 60; ++minute) {
      driver.Wait(60);
      frames.Run();
    }
  };
  playAnHour();
  const Holdings afterAnHour = Take(frames);
  const int roundsBefore = GlobalsAccessor::GamesPlayed();
  for (int hour = 1; hour < hours; ++hour) playAnHour();
  if (!GameHandler::Game().IsAutoGamesActive()) throw std::runtime_error("the auto-play has ended");
  fmt::print("{} rounds\n", GlobalsAccessor::GamesPlayed() - roundsBefore);
  grew =
      Compare(fmt::format("after 1 and {} hours of auto-play", hours).c_str(), afterAnHour, Take(frames)) ||
      grew;

  if (Log::FaultCount() > 0) {
    fmt::print("{} faults\n", Log::FaultCount());
    return EXIT_FAILURE;
  }
  return grew ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  const int changes = argc > 1 ? std::stoi(argv[1]) : 200;
  const double hours = argc > 2 ? std::stod(argv[2]) : 24;
  try {
    return Run(std::max(changes, 2 * Tour::kRound), std::max(hours, 1.0));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
