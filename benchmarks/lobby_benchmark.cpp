// What the lobby, the shop and the daily wheel cost in windows of three sizes with no GPU, in their real
// scene and on a real profile. The target is 60 frames a second, and 0.2 ms of the game's own work in each.

#include <benchmark/benchmark.h>

#include "driver/driver.h"
#include "driver/screen_reader.h"
#include "frame_times.h"
#include "lobby/lobby_initializer.h"
#include "platform/log.h"

namespace {

constexpr int kSecondsInADay = 24 * 3600;

void TapWhenReady(Driver& driver, std::string_view name) {
  driver.WaitUntil([name] { return ScreenReader::CanTap(name); }, 300);
  driver.Wait(0.5);
  driver.Tap(name);
}

/// A player on their second visit to the lobby, which the wheel waits for.
void OpenLobby(Driver& driver) {
  Log::SetPrintThreshold(LogType::Error);
  driver.Start();
  for (const char* name : {"claim", "continue"}) TapWhenReady(driver, name);
  driver.WaitUntil([] { return ScreenReader::CanTap("mode-Classic"); }, 300);
  LobbyInitializer::userReturnedToLobbyEver = true;
}

void Measure(benchmark::State& state, FrameTimes& frames) {
  for ([[maybe_unused]] auto step : state) frames.Measure(state);
  frames.Report(state);
}

/// The lobby standing, with its carousel, ticker and glow moving.
void LobbyFrame(benchmark::State& state) {
  Driver driver({.size = WindowSize(state), .seed = 1});
  OpenLobby(driver);
  FrameTimes frames(driver);
  frames.Run();
  Measure(state, frames);
}

/// The shop from the tap that opens it, through its way in and while it stands.
void ShopFrame(benchmark::State& state) {
  Driver driver({.size = WindowSize(state), .seed = 1});
  OpenLobby(driver);
  FrameTimes frames(driver);
  frames.Run();
  driver.Tap("shop");
  Measure(state, frames);
  if (!ScreenReader::CanTap("buy-coins1")) state.SkipWithError("the shop has not opened");
}

/// The wheel of the next day, from the tap on "spin" until it has stopped.
void WheelFrame(benchmark::State& state) {
  Driver driver({.size = WindowSize(state), .seed = 1});
  OpenLobby(driver);
  driver.Away(kSecondsInADay);
  TapWhenReady(driver, "spin");
  FrameTimes frames(driver);
  Measure(state, frames);
  if (!ScreenReader::CanTap("claim")) state.SkipWithError("the wheel has not stopped");
}

void OverSomeSeconds(benchmark::internal::Benchmark* run) {
  run->Unit(benchmark::kMillisecond)->UseManualTime()->Apply(AtEachWindowSize);
}

}  // namespace

BENCHMARK(LobbyFrame)->Apply(OverSomeSeconds)->Iterations(600);
BENCHMARK(ShopFrame)->Apply(OverSomeSeconds)->Iterations(300);
BENCHMARK(WheelFrame)->Apply(OverSomeSeconds)->Iterations(600);
