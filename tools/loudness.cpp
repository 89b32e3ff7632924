// loudness RATE CHANNELS momentary|integrated: reads interleaved 32-bit float samples from standard input
// and prints their loudness in LUFS, as EBU R 128 measures it: "momentary" gives the loudest 400 ms, and
// "integrated" the whole, gated. The build levels the sounds by it.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <ebur128.h>

namespace {

constexpr unsigned long kHopsPerSecond = 100;  // the momentary window is looked at every 10 ms

struct MeterDeleter {
  void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};
using Meter = std::unique_ptr<ebur128_state, MeterDeleter>;

double Measure(unsigned long rate, unsigned channels, bool integrated) {
  const Meter meter(ebur128_init(channels, rate, EBUR128_MODE_M | EBUR128_MODE_I));
  if (!meter) throw std::runtime_error("the meter cannot be made");

  const std::size_t framesPerHop = std::max(rate / kHopsPerSecond, 1UL);
  std::vector<float> hop(framesPerHop * channels);
  double loudest = -HUGE_VAL;
  for (std::size_t frames;
       (frames = std::fread(hop.data(), sizeof(float) * channels, framesPerHop, stdin));) {
    ebur128_add_frames_float(meter.get(), hop.data(), frames);
    double momentary = -HUGE_VAL;
    if (ebur128_loudness_momentary(meter.get(), &momentary) == EBUR128_SUCCESS) {
      loudest = std::max(loudest, momentary);
    }
  }
  if (std::ferror(stdin)) throw std::runtime_error("the samples cannot be read");

  double whole = -HUGE_VAL;
  if (integrated && ebur128_loudness_global(meter.get(), &whole) != EBUR128_SUCCESS) whole = -HUGE_VAL;
  const double loudness = integrated ? whole : loudest;
  if (!std::isfinite(loudness)) throw std::runtime_error("the sound is silent");
  return loudness;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 4 ? argv[3] : "";
  if (mode != "momentary" && mode != "integrated") {
    std::fputs("usage: loudness RATE CHANNELS momentary|integrated < SAMPLES\n", stderr);
    return 2;
  }
  try {
    const unsigned long rate = std::stoul(argv[1]);
    const auto channels = static_cast<unsigned>(std::stoul(argv[2]));
    std::printf("%.2f\n", Measure(rate, channels, mode == "integrated"));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "loudness: %s\n", error.what());
    return 1;
  }
}
