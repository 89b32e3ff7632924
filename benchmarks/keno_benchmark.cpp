// What the video Keno screen costs in windows of three sizes with no GPU, in its real scene and on a real
// profile.

#include <benchmark/benchmark.h>

#include "driver/driver.h"
#include "foundation/globals_accessor.h"
#include "frame_times.h"
#include "keno/base_game.h"
#include "keno/game_handler.h"
#include "platform/log.h"

namespace {

constexpr int kSecondsInAnHour = 3600;

Driver Open(GameModeType mode, PixelSize size = {1280, 720}) {
  Log::SetPrintThreshold(LogType::Warning);
  GameHandler::activeGameModeType = mode;
  return Driver({.size = size, .scene = "Gamescene", .seed = 1});
}

void StartEndlessAutoPlay(Driver& driver) {
  driver.Set("CASH", "1000000000");
  GlobalsAccessor::SetGameSpeed(3);
  driver.Start();
  driver.Wait(1);
  GameHandler::Game().QuickPick();
  GameHandler::Game().StartAutoGames(1'000'000);
}

/// A frame of a reveal at the highest speed, run and painted. The target is 60 frames a second.
void RevealFrame(benchmark::State& state, GameModeType mode) {
  Driver driver = Open(mode, WindowSize(state));
  StartEndlessAutoPlay(driver);
  FrameTimes frames(driver);
  frames.Run();  // the loading screen covers the first painting

  for ([[maybe_unused]] auto step : state) {
    while (!GameHandler::Game().IsRevealing()) frames.Run();
    frames.Measure(state);
  }
  frames.Report(state);
}

/// An hour of auto-play at the highest speed, unpainted. The target is 20 s.
void AutoPlayHour(benchmark::State& state, GameModeType mode) {
  Driver driver = Open(mode);
  StartEndlessAutoPlay(driver);
  for ([[maybe_unused]] auto step : state) driver.Wait(kSecondsInAnHour);
  state.counters["rounds"] = GlobalsAccessor::GamesPlayed();
  if (!GameHandler::Game().IsAutoGamesActive()) state.SkipWithError("the auto-play has ended");
}

void OverSomeRounds(benchmark::internal::Benchmark* run) {
  run->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1200)->Apply(AtEachWindowSize);
}

void Once(benchmark::internal::Benchmark* run) {
  run->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
}

}  // namespace

BENCHMARK_CAPTURE(RevealFrame, Classic, GameModeType::Classic)->Apply(OverSomeRounds);
BENCHMARK_CAPTURE(RevealFrame, FirePower, GameModeType::FirePower)->Apply(OverSomeRounds);
BENCHMARK_CAPTURE(RevealFrame, DizovezuzMax, GameModeType::DizovezuzMax)->Apply(OverSomeRounds);
BENCHMARK_CAPTURE(AutoPlayHour, Classic, GameModeType::Classic)->Apply(Once);
BENCHMARK_CAPTURE(AutoPlayHour, DizovezuzMax, GameModeType::DizovezuzMax)->Apply(Once);
