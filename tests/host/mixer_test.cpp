#include "host/mixer.h"

#include <gtest/gtest.h>

#include "platform/resources.h"

namespace {

/// Any built clip, looped so that only the test ends it.
SoundItem Looped(std::string category) {
  for (const auto& entry : std::filesystem::directory_iterator(Resources::Folder() / "audio")) {
    if (entry.path().extension() == ".wav") return {"clip", std::move(category), true, 1, entry.path()};
  }
  throw std::runtime_error("no clip is built");
}

TEST(MixerTest, ACallForAnEndedVoiceLeavesItsSuccessorAlone) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::unique_ptr<Mixer> mixer = Mixer::Open();
  ASSERT_TRUE(mixer);

  mixer->Start(1, Looped("Music"), 1);
  mixer->Start(2, Looped("Music"), 1);
  mixer->Stop(1);
  EXPECT_TRUE(Mix_PlayingMusic());
  mixer->Stop(2);
  EXPECT_FALSE(Mix_PlayingMusic());

  mixer->Start(3, Looped("Sound"), 0);
  mixer->Stop(3);
  EXPECT_EQ(Mix_Playing(-1), 0) << "a muted loop must stop too";
  mixer->Start(4, Looped("Sound"), 1);
  mixer->SetVolume(3, 0);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
}

}  // namespace
