#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <vector>

/// Keeps idle objects for reuse, the last returned first. Their scene owns them, not the pool.
template <class T>
class ObjectPool {
 public:
  struct Settings {
    std::function<T*()> create;
    std::function<void(T*)> onTake;
    std::function<void(T*)> onReturn;
    std::function<void(T*)> onDiscard;  ///< For an object that is returned to a full pool.
    bool collectionChecks = true;       ///< Returning an idle object again throws.
    std::size_t initialCapacity = 10;
    std::size_t maxSize = 10000;
  };

  explicit ObjectPool(Settings poolSettings) : settings(std::move(poolSettings)) {
    idle.reserve(settings.initialCapacity);
  }

  T* Get() {
    T* object = idle.empty() ? settings.create() : idle.back();
    if (!idle.empty()) idle.pop_back();
    if (settings.onTake) settings.onTake(object);
    return object;
  }

  void Release(T* object) {
    if (settings.collectionChecks && std::ranges::find(idle, object) != idle.end()) {
      throw std::logic_error("an object was returned to its pool twice");
    }
    if (settings.onReturn) settings.onReturn(object);
    if (idle.size() < settings.maxSize) {
      idle.push_back(object);
    } else if (settings.onDiscard) {
      settings.onDiscard(object);
    }
  }

  std::size_t IdleCount() const { return idle.size(); }

 private:
  Settings settings;
  std::vector<T*> idle;
};
