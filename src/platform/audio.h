#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/event.h"

/// A named clip of assets/audio.
struct SoundItem {
  std::string name;
  std::string category;  ///< "Music" or "Sound".
  bool loops = false;
  double seconds = 0;
  std::filesystem::path file;
};

/// Makes the sound. A service, implemented by the host; without one the game runs silent.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// `voice` names this playing in later calls, which may come after it has ended. Volumes are 0 to 1.
  virtual void Start(int voice, const SoundItem& item, float volume) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void Stop(int voice) = 0;
  /// Holds all voices while the app is away.
  virtual void SetPaused(bool paused) = 0;
};

/// One playing of a sound item. It exists until it ends or is stopped.
class Sound : public Tracked {
 public:
  /// Raised when the clip has played to its end, and not when it is stopped.
  Event<> onCompleted;

  const SoundItem& Item() const { return *item; }
  void Stop();

 private:
  friend class Audio;

  const SoundItem* item = nullptr;
  int voice = 0;
  float volume = 1;
  double position = 0;  // negative during the delay
  bool audible = false;
  bool ended = false;
};

/// The audio player. It keeps the clips' time itself, in real time, so they end on time with no device too.
class Audio {
 public:
  /// Raised with an item's name when it is asked for.
  static inline Event<std::string_view> OnPlayed;

  /// An unknown item is a fault and gives an empty handle.
  static Ref<Sound> Play(std::string_view item, float volume = 1, float delay = 0);
  static void Stop(std::string_view item);
  static bool IsPlaying(std::string_view item);

  static float CategoryVolume(std::string_view category);
  static void SetCategoryVolume(std::string_view category, float volume);

  /// Nothing for an unknown name.
  static const SoundItem* FindItem(std::string_view name);

 private:
  friend class Engine;

  static void Advance(double seconds);
  static void StartIfDue(Sound& sound);
  static void Reset();
};
