// The mix, measured on the clips that the build makes, as the game plays them: the effects of one level
// and the host's lines are each equally loud, and the host stands clear above the music.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include <ebur128.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio.h"

namespace {

namespace fs = std::filesystem;

constexpr unsigned kRate = 44100;
constexpr unsigned kHop = kRate / 100;

struct Loudness {
  double loudest = -HUGE_VAL;  ///< The loudest 400 ms, in LUFS.
  double whole = -HUGE_VAL;    ///< Gated over the whole clip.
};

/// On both sides if the clip is mono, with silence after it, so that its end gets a whole window.
Loudness Measure(const std::string& item) {
  const SoundItem* found = Audio::FindItem(item);
  if (!found) throw std::runtime_error("no sound item " + item);
  const std::string command = "sox '" + found->file.string() + "' -t f32 -r 44100 -c 2 - pad 0 0.4";
  const std::unique_ptr<FILE, int (*)(FILE*)> samples(popen(command.c_str(), "r"), pclose);
  const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
      ebur128_init(2, kRate, EBUR128_MODE_M | EBUR128_MODE_I),
      [](ebur128_state* state) { ebur128_destroy(&state); });

  Loudness loudness;
  std::vector<float> hop(2 * kHop);
  for (std::size_t frames; (frames = std::fread(hop.data(), 2 * sizeof(float), kHop, samples.get()));) {
    ebur128_add_frames_float(meter.get(), hop.data(), frames);
    double momentary = -HUGE_VAL;
    ebur128_loudness_momentary(meter.get(), &momentary);
    loudness.loudest = std::max(loudness.loudest, momentary);
  }
  ebur128_loudness_global(meter.get(), &loudness.whole);
  return loudness;
}

/// The effects by the level that their recipes finish with, the host's lines and the music.
std::map<std::string, std::vector<std::string>> ItemsByLevel() {
  std::map<std::string, std::vector<std::string>> levels;
  std::ifstream recipes(fs::path(STARNOLIA_AUDIO_SOURCES) / "effects.sh");
  const std::regex start(R"re(^(?:sound|loop)_(\w+)\(\))re");
  const std::regex finish(R"re(^\s*finish(?:_loop)? \$\(?\(?(\w+))re");
  std::string recipe;
  std::smatch match;
  for (std::string line; std::getline(recipes, line);) {
    if (std::regex_search(line, match, start)) recipe = match[1];
    if (std::regex_search(line, match, finish)) levels[match[1]].push_back(recipe);
  }

  std::ifstream lines(fs::path(STARNOLIA_AUDIO_SOURCES) / "voice.tsv");
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] != '#') levels["host"].push_back(line.substr(0, line.find('\t')));
  }
  levels["music"] = {"ambient01", "live_music"};
  return levels;
}

TEST(SoundLevels, TheItemsOfALevelAreEquallyLoud) {
  constexpr double kSpread = 2;  // LU
  const auto levels = ItemsByLevel();
  ASSERT_THAT(levels, testing::Contains(testing::Key("fanfare")));
  ASSERT_GT(levels.at("host").size(), 90);
  for (const auto& [level, items] : levels) {
    std::map<double, std::string> byLoudness;
    for (const std::string& item : items) {
      const Loudness loudness = Measure(item);
      byLoudness.emplace(level == "music" ? loudness.whole : loudness.loudest, item);
    }
    const auto& [softest, softItem] = *byLoudness.begin();
    const auto& [loudest, loudItem] = *byLoudness.rbegin();
    EXPECT_LE(loudest - softest, kSpread)
        << level << ": " << softItem << " at " << softest << " LUFS, " << loudItem << " at " << loudest;
  }
}

TEST(SoundLevels, TheHostStandsClearAboveTheMusic) {
  const auto levels = ItemsByLevel();
  std::map<std::string, double> lines;
  for (const std::string& line : levels.at("host")) lines[line] = Measure(line).loudest;
  for (const std::string& music : levels.at("music")) {
    const double bed = Measure(music).whole;
    for (const auto& [line, loudest] : lines) {
      EXPECT_TRUE(loudest - bed >= 8 && loudest - bed <= 10)
          << line << " stands " << loudest - bed << " LU above " << music;
    }
  }
}

}  // namespace
