#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "driver/driver.h"
#include "host/renderer.h"
#include "host/software_compositor.h"
#include "platform/canvas.h"
#include "platform/screen.h"

/// Runs a benchmark in a window of 1280x720, of full HD and of 20:9 at full height, its two arguments.
inline void AtEachWindowSize(benchmark::internal::Benchmark* run) {
  run->ArgNames({"width", "height"})->Args({1280, 720})->Args({1920, 1080})->Args({2400, 1080});
}

/// The window size that `AtEachWindowSize` gives this run.
inline PixelSize WindowSize(const benchmark::State& state) {
  return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

/// Runs a game's frames and paints them with no GPU, for a benchmark that uses manual time.
class FrameTimes {
 public:
  explicit FrameTimes(Driver& driver) : driver(driver) {}

  /// A frame that does not count.
  void Run() {
    driver.RunFrame();
    Paint();
  }

  /// Paints the present state, as the next frame would.
  void Paint() {
    renderer.BeginFrame({Screen::Width(), Screen::Height()});
    Canvas::PaintAll(renderer);
    renderer.EndFrame();
  }

  /// Times the frame whole, and the game's own work in it apart.
  void Measure(benchmark::State& state) {
    const auto begin = Clock::now();
    driver.RunFrame();
    const auto run = Clock::now();
    Paint();
    seconds.push_back(SecondsBetween(begin, Clock::now()));
    unpaintedSeconds.push_back(SecondsBetween(begin, run));
    state.SetIterationTime(seconds.back());
  }

  /// The 95th and 99th percentiles of whole frames, and the mean and 95th percentile of the game's own work,
  /// in milliseconds.
  void Report(benchmark::State& state) {
    state.counters["p95ms"] = 1000 * Percentile(seconds, 95);
    state.counters["p99ms"] = 1000 * Percentile(seconds, 99);
    double unpainted = 0;
    for (const double frame : unpaintedSeconds) unpainted += frame;
    state.counters["gameMs"] = 1000 * unpainted / static_cast<double>(unpaintedSeconds.size());
    state.counters["gameP95ms"] = 1000 * Percentile(unpaintedSeconds, 95);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(seconds.size()), benchmark::Counter::kIsRate);
    state.counters["cacheMB"] = static_cast<double>(renderer.Cache().Bytes()) / (1 << 20);
  }

  const RasterCache& Cache() const { return renderer.Cache(); }

 private:
  using Clock = std::chrono::steady_clock;

  static double SecondsBetween(Clock::time_point begin, Clock::time_point end) {
    return std::chrono::duration<double>(end - begin).count();
  }

  static double Percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values[values.size() * percent / 100];
  }

  Driver& driver;
  SoftwareCompositor compositor;
  Renderer renderer{compositor};
  std::vector<double> seconds;
  std::vector<double> unpaintedSeconds;
};
