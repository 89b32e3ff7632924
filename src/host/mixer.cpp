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
constexpr int kEffectGroup = 1;
constexpr int kMusicGroup = 2;
// The audio thread mixes ahead of the clock, so a faded channel is halted only after a few buffers more.
constexpr int kHaltAfterFadeMilliseconds = 3 * kFadeMilliseconds;
constexpr int kLongestPauseFadeMilliseconds = 4 * kFadeMilliseconds;

// Of the device, as it was opened.
int outputChannels = 2;
float glideStep = 1;  // a frame's change of a gain

float ToGain(float volume) { return std::clamp(volume, 0.0f, 1.0f); }
int ToMixerVolume(float volume) { return static_cast<int>(std::lround(ToGain(volume) * MIX_MAX_VOLUME)); }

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
  int rate = kSampleRate;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &outputChannels);  // SDL_mixer may take another rate or layout, not format
  glideStep = 1000.0f / static_cast<float>(rate * kFadeMilliseconds);

  Mix_AllocateChannels(kChannels);
  Mix_GroupChannels(0, kFirstMusicChannel - 1, kEffectGroup);
  Mix_GroupChannels(kFirstMusicChannel, kChannels - 1, kMusicGroup);
  std::unique_ptr<Mixer> mixer(new Mixer);
  Mix_RegisterEffect(MIX_CHANNEL_POST, &Glide::Apply, nullptr, &mixer->master);
  return mixer;
}

Mixer::~Mixer() {
  Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
  clips.clear();
  Mix_CloseAudio();
}

void Mixer::Start(int voice, const SoundItem& item, float volume) {
  if (item.category == "Music") return StartMusic(voice, item, volume);

  Mix_Chunk* clip = ClipOf(item);
  const int channel = Mix_GroupAvailable(kEffectGroup);
  if (!clip || channel < 0) return;  // among that many sounds, one more is not missed
  channelVoices[channel] = voice;
  Mix_Volume(channel, ToMixerVolume(volume));
  Mix_PlayChannel(channel, clip, RepeatsOf(item));
}

void Mixer::StartMusic(int voice, const SoundItem& item, float volume) {
  Mix_Chunk* clip = ClipOf(item);
  if (!clip) return;
  for (int playing = kFirstMusicChannel; playing < kChannels; ++playing) {
    if (channelVoices[playing]) FadeOutMusic(playing);
  }
  int channel = Mix_GroupAvailable(kMusicGroup);
  if (channel < 0) {  // both are still fading out, from a change a moment ago
    channel = Mix_GroupOldest(kMusicGroup);
    Mix_HaltChannel(channel);
  }
  channelVoices[channel] = voice;
  Glide& glide = MusicGlide(channel);
  glide.gain = 0;
  glide.target = ToGain(volume);
  // Before it plays, since a channel that starts while it is playing loses its effects.
  Mix_RegisterEffect(channel, &Glide::Apply, nullptr, &glide);
  Mix_PlayChannel(channel, clip, RepeatsOf(item));
}

void Mixer::SetVolume(int voice, float volume) {
  const auto channel = ChannelOf(voice);
  if (!channel) return;
  if (*channel >= kFirstMusicChannel) {
    MusicGlide(*channel).target = ToGain(volume);
  } else {
    Mix_Volume(*channel, ToMixerVolume(volume));
  }
}

void Mixer::Stop(int voice) {
  const auto channel = ChannelOf(voice);
  if (!channel) return;
  if (*channel >= kFirstMusicChannel) return FadeOutMusic(*channel);
  channelVoices[*channel].reset();
  // SDL_mixer does not fade, and so would never stop, a channel that is silent.
  if (Mix_FadeOutChannel(*channel, kFadeMilliseconds) == 0) Mix_HaltChannel(*channel);
}

void Mixer::FadeOutMusic(int channel) {
  channelVoices[channel].reset();
  MusicGlide(channel).target = 0;
  Mix_ExpireChannel(channel, kHaltAfterFadeMilliseconds);
}

void Mixer::SetPaused(bool paused) {
  if (!paused) {
    Mix_Resume(kAllChannels);
    master.target = 1;
    return;
  }
  master.target = 0;
  // The app is on its way out and waits for little else: the sound is held once it has faded.
  const Uint64 giveUp = SDL_GetTicks64() + kLongestPauseFadeMilliseconds;
  while (master.gain > 0 && SDL_GetTicks64() < giveUp) SDL_Delay(1);
  Mix_Pause(kAllChannels);
}

void Mixer::Glide::Apply(int /*channel*/, void* stream, int bytes, void* glide) {
  auto& self = *static_cast<Glide*>(glide);
  float gain = self.gain.load(std::memory_order_relaxed);
  const float target = self.target.load(std::memory_order_relaxed);
  if (gain == 1 && target == 1) return;

  auto* samples = static_cast<Sint16*>(stream);
  const int count = bytes / static_cast<int>(sizeof(Sint16));
  for (int frame = 0; frame + outputChannels <= count; frame += outputChannels) {
    gain += std::clamp(target - gain, -glideStep, glideStep);
    for (int side = frame; side < frame + outputChannels; ++side) {
      samples[side] = static_cast<Sint16>(std::lround(static_cast<float>(samples[side]) * gain));
    }
  }
  self.gain.store(gain, std::memory_order_relaxed);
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
