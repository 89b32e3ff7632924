/*
 * Plays named clips and keeps their time itself, telling the `AudioOutput`, if there is one, when
 * to start, stop or change volume. `Audio::Play` looks the item up in a catalogue and adds a
 * `Sound` to the shared `sounds`. `Advance` then moves the positions on, starts sounds whose delay
 * is over and completes those that have run out. Stopping merely marks a sound as ended, and
 * `Advance` removes it later.
 */
#include "platform/audio.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <memory>

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/services.h"

namespace {

using Catalogue = std::map<std::string, SoundItem, std::less<>>;

// A clip of 2 seconds found at 2.3 is left to finish by itself, but one found at 2.6 is stopped at
// the output.
constexpr double kLongestOverrun = 0.5;  // seconds

std::deque<std::unique_ptr<Sound>> sounds;
std::map<std::string, float, std::less<>> categoryVolumes;
int lastVoice = 0;

Catalogue ReadCatalogue() {
  const std::filesystem::path folder = Resources::Folder() / "audio";
  std::ifstream table(folder / "items.tsv");
  // The decimal points in the table must read the same under any global locale.
  table.imbue(std::locale::classic());
  Catalogue catalogue;
  SoundItem item;
  // White space parts the fields, so none may contain any, and `loops` is 0 or 1. Reading ends at
  // the first row that doesn't parse, and of two rows with the same name the first is kept.
  for (std::string file; table >> item.name >> item.category >> item.loops >> item.seconds >> file;) {
    item.file = folder / file;
    catalogue.emplace(item.name, item);
  }
  return catalogue;
}

}  // namespace

void Sound::Stop() {
  if (std::exchange(ended, true)) return;
  Expire();
  // A sound still in its delay was never started, so the output isn't told.
  if (auto* output = Services::Find<AudioOutput>(); output && audible) output->Stop(voice);
}

const SoundItem* Audio::FindItem(std::string_view name) {
  // Read once, at the first lookup, and never changed, so sounds can keep pointers to its items.
  static const Catalogue catalogue = ReadCatalogue();
  const auto found = catalogue.find(name);
  return found == catalogue.end() ? nullptr : &found->second;
}

Ref<Sound> Audio::Play(std::string_view item, float volume, float delay) {
  const SoundItem* found = FindItem(item);
  if (!found) {
    Log::Fault("There is no sound item " + std::string(item));
    return {};
  }
  Sound& sound = *sounds.emplace_back(std::make_unique<Sound>());
  sound.item = found;
  sound.voice = ++lastVoice;
  sound.volume = volume;
  sound.position = -delay;
  StartIfDue(sound);
  OnPlayed.Invoke(item);
  return &sound;
}

void Audio::StartIfDue(Sound& sound) {
  if (sound.audible || sound.position < 0) return;
  sound.audible = true;
  if (auto* output = Services::Find<AudioOutput>()) {
    output->Start(sound.voice, *sound.item, sound.volume * CategoryVolume(sound.item->category));
  }
}

void Audio::Stop(std::string_view item) {
  for (const auto& sound : sounds) {
    if (sound->item->name == item) sound->Stop();
  }
}

bool Audio::IsPlaying(std::string_view item) {
  return std::ranges::any_of(sounds,
                             [&](const auto& sound) { return !sound->ended && sound->item->name == item; });
}

float Audio::CategoryVolume(std::string_view category) {
  const auto found = categoryVolumes.find(category);
  return found == categoryVolumes.end() ? 1 : found->second;
}

void Audio::SetCategoryVolume(std::string_view category, float volume) {
  volume = volume > 0 ? std::min(volume, 1.0f) : 0;  // a stored volume may be anything, even NaN
  categoryVolumes[std::string(category)] = volume;
  auto* output = Services::Find<AudioOutput>();
  if (!output) return;
  for (const auto& sound : sounds) {
    // Sounds in their delay are passed over, as `StartIfDue` applies the category's volume when
    // they begin.
    if (sound->audible && !sound->ended && sound->item->category == category) {
      output->SetVolume(sound->voice, sound->volume * volume);
    }
  }
}

void Audio::Advance(double seconds) {
  // New sounds go to the end, beyond `count`, and first advance in the next call. Adding to a
  // deque invalidates its iterators, hence the index.
  for (std::size_t i = 0, count = sounds.size(); i < count; ++i) {  // a listener may play the next clip
    Sound& sound = *sounds[i];
    if (sound.ended) continue;
    sound.position += seconds;
    StartIfDue(sound);
    if (sound.item->loops || sound.position < sound.item->seconds) continue;
    // The output was paused while the app was away, and would play the rest of the clip over the next one.
    if (sound.position > sound.item->seconds + kLongestOverrun) sound.Stop();
    sound.ended = true;
    sound.Expire();
    Guarded([&] { sound.onCompleted.Invoke(); });
  }
  std::erase_if(sounds, [](const auto& sound) { return sound->ended; });
}

void Audio::Reset() {
  for (const auto& sound : sounds) sound->Stop();
  sounds.clear();
  categoryVolumes.clear();
}
