#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/ref.h"

using Action = std::function<void()>;

/// Names one added listener, so that a lambda can be removed again.
enum class ListenerId : std::uint64_t { None = 0 };

/// What all events share, whatever their arguments.
class EventBase {
 public:
  void RemoveListener(ListenerId id);
  void RemoveListenersOf(const Tracked* object);
  void RemoveAllListeners() { listeners.reset(); }
  std::size_t ListenerCount() const;

  /// The listeners that all events of the process hold, for finding leaks.
  static std::size_t TotalListenerCount();

 protected:
  /// Two listeners are equal when they call the same method on the same object.
  struct Identity {
    const Tracked* object = nullptr;
    std::array<std::uintptr_t, 2> function{};  // zero for a lambda, which equals nothing

    template <class Function>
    static Identity Of(const Tracked* object, const Function& function) {
      Identity identity{object};
      if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>) {
        static_assert(sizeof(Function) <= sizeof(identity.function));
        std::memcpy(identity.function.data(), &function, sizeof(Function));
      }
      return identity;
    }
    bool operator==(const Identity&) const = default;
  };

  struct Listener {
    Listener(Identity identity, Owner owner);
    virtual ~Listener();

    ListenerId id;
    Identity identity;
    Owner owner;
  };
  using Listeners = std::vector<std::shared_ptr<Listener>>;

  ListenerId Add(std::shared_ptr<Listener> listener);
  void Remove(const Identity& identity);

  /// Replaced and never changed, so that a raise can hold on to the list it started with.
  std::shared_ptr<const Listeners> listeners;

 private:
  void RemoveIf(const std::function<bool(const Listener&)>& matches);
};

/// A multicast event. A raise calls the listeners that were there when it began, in the order in which they
/// were added, so a listener may add or remove any. A listener is dropped when its owner is destroyed, and
/// takes either all of the event's arguments or none.
template <class... Args>
class Event : public EventBase {
 public:
  using EventBase::RemoveListener;

  /// Adds a method of `object`, or a lambda that belongs to it.
  template <class T, class Function>
  ListenerId AddListener(T* object, Function function) {
    return AddListener(object, std::move(function), object);
  }

  /// The same for a listener that is dropped earlier, together with `owner`.
  template <class T, class Function>
  ListenerId AddListener(T* object, Function function, Owner owner) {
    const Identity identity = Identity::Of(object, function);
    if constexpr (std::is_member_function_pointer_v<Function>) {
      return AddCall(identity, std::move(owner), [object, function]([[maybe_unused]] const Args&... args) {
        if constexpr (std::is_invocable_v<Function, T*, const Args&...>) {
          (object->*function)(args...);
        } else {
          (object->*function)();
        }
      });
    } else {
      return AddCall(identity, std::move(owner), std::move(function));
    }
  }

  /// Adds a static function, or a lambda that refers to nothing that can be destroyed.
  template <class Function>
  ListenerId AddListener(Function function) {
    const Identity identity = Identity::Of(nullptr, function);
    return AddCall(identity, {}, std::move(function));
  }

  template <class Method>
  requires std::is_member_function_pointer_v<Method>
  void RemoveListener(const Tracked* object, Method method) { Remove(Identity::Of(object, method)); }

  template <class... Parameters>
  void RemoveListener(void (*function)(Parameters...)) {
    Remove(Identity::Of(nullptr, function));
  }

  /// The arguments are copies, so that no listener can change them for the next.
  void Invoke(Args... args) const {
    const std::shared_ptr<const Listeners> snapshot = listeners;
    if (!snapshot) return;
    for (const auto& listener : *snapshot) {
      if (listener->owner.IsAlive()) static_cast<TypedListener&>(*listener).Call(args...);
    }
  }

 private:
  struct TypedListener : Listener {
    using Listener::Listener;
    virtual void Call(const Args&... args) = 0;
  };

  template <class Function>
  struct FunctionListener final : TypedListener {
    FunctionListener(Identity identity, Owner owner, Function function)
        : TypedListener(identity, std::move(owner)), function(std::move(function)) {}

    void Call([[maybe_unused]] const Args&... args) override {
      if constexpr (std::is_invocable_v<Function&, const Args&...>) {
        function(args...);
      } else {
        function();
      }
    }

    Function function;
  };

  template <class Function>
  ListenerId AddCall(Identity identity, Owner owner, Function function) {
    return Add(std::make_shared<FunctionListener<Function>>(identity, std::move(owner), std::move(function)));
  }
};
