#include "host/mixer.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "driver/temporary_folder.h"
#include "platform/resources.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kRate = 44100;
constexpr int kFullScale = 32768;

/// Any built clip, looped so that only the test ends it.
SoundItem Looped(std::string category) {
  for (const auto& entry : std::filesystem::directory_iterator(Resources::Folder() / "audio")) {
    if (entry.path().extension() == ".wav") return {"clip", std::move(category), true, 1, entry.path()};
  }
  throw std::runtime_error("no clip is built");
}

/// Waits until the audio thread has halted what faded out.
int PlayingAfterFades() {
  std::this_thread::sleep_for(300ms);
  return Mix_Playing(-1);
}

TEST(MixerTest, ACallForAnEndedVoiceLeavesItsSuccessorAlone) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::unique_ptr<Mixer> mixer = Mixer::Open();
  ASSERT_TRUE(mixer);

  mixer->Start(1, Looped("Music"), 1);
  mixer->Start(2, Looped("Music"), 1);
  mixer->Stop(1);
  EXPECT_EQ(PlayingAfterFades(), 1);
  mixer->Stop(2);
  EXPECT_EQ(PlayingAfterFades(), 0);

  mixer->Start(3, Looped("Sound"), 0);
  mixer->Stop(3);
  EXPECT_EQ(Mix_Playing(-1), 0) << "a muted loop must stop too";
  mixer->Start(4, Looped("Sound"), 1);
  mixer->SetVolume(3, 0);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
}

/// Plays on SDL's disk driver, which writes what would be heard to a file, in real time.
class MixerFades : public testing::Test {
 protected:
  struct Change {
    const char* what;
    std::function<void(Mixer&)> make;
    float levelAfter;  ///< What is heard once it has settled, in full scale.
  };

  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);  // the driver is chosen when it starts
  }

  /// A loop of one steady level, so that every step in what is heard is the mixer's own.
  SoundItem Steady(const std::string& name, float level) const {
    const fs::path file = folder.Path() / (name + ".wav");
    const std::uint32_t frames = kRate / 2;
    const std::uint32_t bytes = frames * 4;
    std::ofstream wav(file, std::ios::binary);
    const auto put = [&wav](auto value) { wav.write(reinterpret_cast<const char*>(&value), sizeof(value)); };
    wav << "RIFF";
    put(36 + bytes);
    wav << "WAVEfmt ";
    for (const std::uint32_t field : {16U, 1U | 2U << 16, std::uint32_t{kRate}, kRate * 4U, 4U | 16U << 16}) {
      put(field);
    }
    wav << "data";
    put(bytes);
    const auto sample = static_cast<std::int16_t>(std::lround(level * kFullScale));
    for (std::uint32_t i = 0; i < 2 * frames; ++i) put(sample);
    return {name, "Music", true, 0.5, file};
  }

  /// The largest change from one sample to the next, and the last level, in each stretch that follows a
  /// change. What the audio thread had written when a change was made marks where its stretch begins.
  void PlayAndListen(const std::vector<Change>& changes) {
    constexpr std::size_t kBuffer = 4096;  // bytes: the mixer may have mixed one buffer ahead
    std::vector<std::size_t> marks;
    {
      const std::unique_ptr<Mixer> mixer = Mixer::Open();
      ASSERT_TRUE(mixer);
      std::this_thread::sleep_for(100ms);
      for (const Change& change : changes) {
        marks.push_back(fs::file_size(heard) >= kBuffer ? fs::file_size(heard) - kBuffer : 0);
        change.make(*mixer);
        std::this_thread::sleep_for(250ms);
      }
    }
    std::ifstream file(heard, std::ios::binary);
    std::vector<std::int16_t> samples(fs::file_size(heard) / sizeof(std::int16_t));
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    marks.push_back(samples.size() * 2);

    for (std::size_t i = 0; i < changes.size(); ++i) {
      const std::size_t begin = std::max<std::size_t>(marks[i] / 2, 2);
      const std::size_t end = std::min(marks[i + 1] / 2, samples.size());
      ASSERT_LT(begin, end) << changes[i].what;
      int step = 0;
      for (std::size_t at = begin; at < end; ++at)
        step = std::max(step, std::abs(samples[at] - samples[at - 2]));
      const double largestStep = 20 * std::log10(std::max(step, 1) / double{kFullScale});  // dBFS
      EXPECT_LT(largestStep, -60) << changes[i].what;
      EXPECT_NEAR(samples[end - 1] / double{kFullScale}, changes[i].levelAfter, 0.002) << changes[i].what;
    }
  }

  TemporaryFolder folder;
  const fs::path heard = folder.Path() / "heard.raw";
};

TEST_F(MixerFades, TheMusicGlidesWhereverItChanges) {
  const SoundItem lobby = Steady("lobby", 0.25f);
  const SoundItem live = Steady("live", -0.125f);
  PlayAndListen({
      {"a piece starts", [&](Mixer& mixer) { mixer.Start(1, lobby, 1); }, 0.25f},
      {"the Ambient switch turns it off", [](Mixer& mixer) { mixer.SetVolume(1, 0); }, 0},
      {"and on again", [](Mixer& mixer) { mixer.SetVolume(1, 1); }, 0.25f},
      {"another scene's piece takes over",
       [&](Mixer& mixer) {
         mixer.Stop(1);
         mixer.Start(2, live, 1);
       },
       -0.125f},
      {"the player leaves the app", [](Mixer& mixer) { mixer.SetPaused(true); }, 0},
      {"and comes back", [](Mixer& mixer) { mixer.SetPaused(false); }, -0.125f},
      {"the piece stops", [](Mixer& mixer) { mixer.Stop(2); }, 0},
  });
}

}  // namespace
