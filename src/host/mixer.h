#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <SDL_mixer.h>

#include "host/c_handle.h"
#include "platform/audio.h"

/// Plays sound through SDL_mixer. An effect is loaded when it is first played; music is streamed, one piece
/// at a time.
class Mixer : public AudioOutput {
 public:
  /// Nothing when there is no audio device.
  static std::unique_ptr<Mixer> Open();
  ~Mixer() override;

  void Start(int voice, const SoundItem& item, float volume) override;
  void SetVolume(int voice, float volume) override;
  void Stop(int voice) override;
  void SetPaused(bool paused) override;

 private:
  static constexpr int kChannels = 48;

  Mixer() = default;
  void StartMusic(int voice, const SoundItem& item, float volume);
  Mix_Chunk* ClipOf(const SoundItem& item);
  std::optional<int> ChannelOf(int voice) const;

  std::map<std::string, CHandle<Mix_Chunk, Mix_FreeChunk>> clips;
  std::array<std::optional<int>, kChannels> channelVoices;
  CHandle<Mix_Music, Mix_FreeMusic> music;
  std::optional<int> musicVoice;
};
