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
