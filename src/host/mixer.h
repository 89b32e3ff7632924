#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <SDL_mixer.h>

#include "host/c_handle.h"
#include "platform/audio.h"

/// Plays sound through SDL_mixer. A clip is loaded when it is first played. Music plays one piece at a time,
/// on channels of its own: a new piece, a change of its volume and the app's leaving and return glide over
/// a few tens of milliseconds, sample by sample, where SDL_mixer would cut or step.
class Mixer : public AudioOutput {
 public:
  /// Nothing when there is no audio device.
  static std::unique_ptr<Mixer> Open();
  ~Mixer() override;

  void Start(int voice, const SoundItem& item, float volume) override;
  void SetVolume(int voice, float volume) override;
  void Stop(int voice) override;
  /// Fades all out before it holds them, and in again after.
  void SetPaused(bool paused) override;

 private:
  static constexpr int kChannels = 48;
  static constexpr int kMusicChannels = 2;  // the last ones: a piece fades in while the one before fades out
  static constexpr int kFirstMusicChannel = kChannels - kMusicChannels;

  /// A gain that the audio thread moves towards its target at a fixed rate.
  struct Glide {
    std::atomic<float> target = 1;
    std::atomic<float> gain = 1;  ///< Written by the audio thread alone, once it is in use.

    /// An SDL_mixer effect: applies the gain to 16-bit samples, `glide` being a `Glide`.
    static void Apply(int channel, void* stream, int bytes, void* glide);
  };

  Mixer() = default;
  void StartMusic(int voice, const SoundItem& item, float volume);
  void FadeOutMusic(int channel);
  Glide& MusicGlide(int channel) { return musicGlides[channel - kFirstMusicChannel]; }
  Mix_Chunk* ClipOf(const SoundItem& item);
  std::optional<int> ChannelOf(int voice) const;

  std::map<std::string, CHandle<Mix_Chunk, Mix_FreeChunk>> clips;
  std::array<std::optional<int>, kChannels> channelVoices;
  std::array<Glide, kMusicChannels> musicGlides;
  Glide master;
};
