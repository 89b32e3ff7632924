#pragma once

#include <memory>

template <auto release>
struct CallOnRelease {
  template <class T>
  void operator()(T* object) const {
    release(object);
  }
};

/// Owns an object of a C library: `CHandle<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto release>
using CHandle = std::unique_ptr<T, CallOnRelease<release>>;
