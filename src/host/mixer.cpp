#include "host/mixer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/log.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kFadeMilliseconds = 40;  // a clip that is cut off would click
constexpr int kAllChannels = -1;

int ToMixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

int RepeatsOf(const SoundItem& item) { return item.loops ? -1 : 0; }

void ReportUnreadable(const SoundItem& item) {
  Log::Fault(fmt::format("The sound \"{}\" can't be loaded: {}", item.name, Mix_GetError()));
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open() {
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
    Log::Info(fmt::format("Playing without sound: {}", Mix_GetError()));
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
  music.reset();
  clips.clear();
  Mix_CloseAudio();
}

void Mixer::Start(int voice, const SoundItem& item, float volume) {
  if (item.category == "Music") return StartMusic(voice, item, volume);

  Mix_Chunk* clip = ClipOf(item);
  const int channel = Mix_GroupAvailable(kAllChannels);
  if (!clip || channel < 0) return;  // among that many sounds, one more is not missed
  channelVoices[channel] = voice;
  Mix_Volume(channel, ToMixerVolume(volume));
  Mix_PlayChannel(channel, clip, RepeatsOf(item));
}

void Mixer::StartMusic(int voice, const SoundItem& item, float volume) {
  music.reset(Mix_LoadMUS(item.file.c_str()));
  if (!music) return ReportUnreadable(item);
  musicVoice = voice;
  Mix_VolumeMusic(ToMixerVolume(volume));
  Mix_PlayMusic(music.get(), RepeatsOf(item));
}

void Mixer::SetVolume(int voice, float volume) {
  if (voice == musicVoice) Mix_VolumeMusic(ToMixerVolume(volume));
  if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, ToMixerVolume(volume));
}

void Mixer::Stop(int voice) {
  if (voice == musicVoice) music.reset();
  if (const auto channel = ChannelOf(voice)) {
    channelVoices[*channel].reset();
    // SDL_mixer does not fade, and so would never stop, a channel that is silent.
    if (Mix_FadeOutChannel(*channel, kFadeMilliseconds) == 0) Mix_HaltChannel(*channel);
  }
}

void Mixer::SetPaused(bool paused) {
  if (paused) {
    Mix_Pause(kAllChannels);
    Mix_PauseMusic();
  } else {
    Mix_Resume(kAllChannels);
    Mix_ResumeMusic();
  }
}

Mix_Chunk* Mixer::ClipOf(const SoundItem& item) {
  const auto [entry, isNew] = clips.try_emplace(item.name);
  if (isNew) {
    entry->second.reset(Mix_LoadWAV(item.file.c_str()));
    if (!entry->second) ReportUnreadable(item);
  }
  return entry->second.get();
}

std::optional<int> Mixer::ChannelOf(int voice) const {
  const auto found = std::ranges::find(channelVoices, std::optional(voice));
  if (found == channelVoices.end()) return std::nullopt;
  return static_cast<int>(found - channelVoices.begin());
}
