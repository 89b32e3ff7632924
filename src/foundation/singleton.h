#pragma once

#include "platform/ref.h"
#include "platform/scene_object.h"

/// For a component of which the process keeps the first: makes `self` the `instance` and keeps its object
/// across scene loads, or destroys its object when there is another already. Returns whether `self` stays.
template <class T>
bool BecomeSingleton(Ref<T>& instance, T* self) {
  if (instance && instance != self) {
    self->Object().Destroy();
    return false;
  }
  instance = self;
  self->Object().KeepAcrossScenes();
  return true;
}

/// Keeps its object across scene loads, from its first frame on.
class DontDestroyObject : public Component {
 private:
  void OnStart() override { Object().KeepAcrossScenes(); }
};

/// Marks the process's one input dispatcher.
class SingletonInputDispatcher : public Component {
 public:
  static inline Ref<SingletonInputDispatcher> instance;

 private:
  void OnCreate() override { BecomeSingleton(instance, this); }
};

/// Marks the process's one audio player.
class AudioPlayerSingleton : public Component {
 public:
  static inline Ref<AudioPlayerSingleton> instance;

 private:
  void OnCreate() override { BecomeSingleton(instance, this); }
};
