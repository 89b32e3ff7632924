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

/// Runs a game's frames and paints them with no GPU, for a benchmark that uses manual time.
class FrameTimes {
 public:
  explicit FrameTimes(Driver& driver) : driver(driver) {}

  /// A frame that does not count.
  void Run() {
    driver.RunFrame();
    renderer.BeginFrame({Screen::Width(), Screen::Height()});
    Canvas::PaintAll(renderer);
    renderer.EndFrame();
  }

  void Measure(benchmark::State& state) {
    const auto begin = std::chrono::steady_clock::now();
    Run();
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    state.SetIterationTime(seconds.back());
  }

  void Report(benchmark::State& state) {
    std::ranges::sort(seconds);
    state.counters["p99ms"] = 1000 * seconds[seconds.size() * 99 / 100];
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(seconds.size()), benchmark::Counter::kIsRate);
  }

 private:
  Driver& driver;
  SoftwareCompositor compositor;
  Renderer renderer{compositor};
  std::vector<double> seconds;
};
