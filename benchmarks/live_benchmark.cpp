// What a Live Keno show with 30 tickets costs in windows of three sizes with no GPU, in its real scene and on
// a real profile.

#include <benchmark/benchmark.h>

#include "driver/driver.h"
#include "driver/screen_reader.h"
#include "foundation/globals_accessor.h"
#include "frame_times.h"
#include "keno/number_picker.h"
#include "livekeno/draw_finished_bottom_ui.h"
#include "livekeno/live_keno.h"
#include "livekeno/live_keno_handler.h"
#include "lobby/gamemode_selection.h"
#include "platform/log.h"

namespace {

void TapWhenReady(Driver& driver, std::string_view name) {
  driver.WaitUntil([name] { return ScreenReader::CanTap(name); }, 300);
  driver.Wait(0.5);
  driver.Tap(name);
}

void BuyThirtyTickets(Driver& driver) {
  driver.Start();
  for (const char* name : {"claim", "continue"}) TapWhenReady(driver, name);
  std::vector<LiveKenoTicketData> tickets;
  for (int slot = 0; slot < LiveKenoHandler::maxTicketAmount; ++slot) {
    tickets.push_back(
        {0, slot, NumberPicker::ShuffleNumbers(1, protocol::kHighestNumber, protocol::kMaxPicks), 100});
  }
  GlobalsAccessor::SetRecentLiveKenoTickets(tickets);
  GamemodeSelection::Enter(GameModeType::LiveKeno);
  for (const char* name : {"play-now", "repeat", "buy"}) TapWhenReady(driver, name);
}

/// Every frame from the first ball until a few seconds into the result, run and painted. The target is 60
/// frames a second.
void ShowFrame(benchmark::State& state) {
  Log::SetPrintThreshold(LogType::Warning);
  Driver driver({.size = WindowSize(state), .seed = 1});
  BuyThirtyTickets(driver);
  driver.WaitUntil([] { return LiveKenoHandler::RemainingTimeDouble() < 2; }, 300);

  FrameTimes frames(driver);
  while (!LiveKeno::isLiveDrawing) frames.Run();
  for ([[maybe_unused]] auto step : state) frames.Measure(state);
  frames.Report(state);
  if (!DrawFinishedBottomUI::isActive) state.SkipWithError("the show has not reached its result");
}

}  // namespace

BENCHMARK(ShowFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2700)
    ->Apply(AtEachWindowSize);
