#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

/// The base of whatever can own listeners and pending answers, or be the target of a `Ref`.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  ~Tracked() { Expire(); }

  /// Empties every `Ref` to this object and drops all that it owns, as its destruction does.
  void Expire() {
    if (alive) *std::exchange(alive, nullptr) = false;
  }

 private:
  friend class Owner;
  mutable std::shared_ptr<bool> alive;  // made on first use
};

/// Whom a listener or a pending answer belongs to: an object (pass `this`) or the process (pass `{}`).
class Owner {
 public:
  constexpr Owner() = default;
  Owner(const Tracked* object) {
    if (!object) return;
    if (!object->alive) object->alive = std::make_shared<bool>(true);
    alive = object->alive;
  }

  bool IsAlive() const { return !alive || *alive; }

  /// Wraps a callback so that it does nothing once the owner is gone.
  template <class Callback>
  auto Bind(Callback callback) const {
    return [owner = *this, callback = std::move(callback)]<class... Args>(Args&&... args) mutable {
      if (owner.IsAlive()) callback(std::forward<Args>(args)...);
    };
  }

 private:
  std::shared_ptr<const bool> alive;
};

/// Thrown when an empty `Ref` is followed.
struct EmptyRefError : std::logic_error {
  EmptyRefError() : std::logic_error("followed a reference to an object that does not exist") {}
};

/// A weak pointer to a `Tracked` object: it reads as empty once the object is destroyed.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* object) : target(object), lifetime(object) {}

  T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) throw EmptyRefError();
    return *target;
  }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* object) const { return Get() == object; }

 private:
  T* target = nullptr;
  Owner lifetime;
};
