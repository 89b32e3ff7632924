#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/date_time.h"
#include "platform/event.h"

using EventInt = Event<int>;
using EventBool = Event<bool>;
using EventString = Event<std::string>;
using EventDouble = Event<double>;
using EventDoubleDouble = Event<double, double>;
using EventIntBool = Event<int, bool>;
using EventIntIntBool = Event<int, int, bool>;
using EventDoubleDoubleInt = Event<double, double, int>;
using TimeEvent = Event<DateTime>;

namespace EventExtension {

/// Listens to the next raise only, with a lambda that belongs to `owner` and takes all of the event's
/// arguments or none. The result removes it early, through `RemoveListener`. One that throws stays
/// subscribed.
template <class... Args, class Function>
requires(!std::is_member_function_pointer_v<Function>) ListenerId
    AddSingleCallListener(Event<Args...>& targetEvent, const Tracked* owner, Function toCall) {
  struct State {
    ListenerId id = ListenerId::None;
    bool called = false;  // a raise from within a raise must not call it again
  };
  const auto state = std::make_shared<State>();
  state->id = targetEvent.AddListener(
      owner, [&targetEvent, state, toCall = std::move(toCall)]([[maybe_unused]] const Args&... args) mutable {
        if (std::exchange(state->called, true)) return;
        try {
          if constexpr (std::is_invocable_v<Function&, const Args&...>) {
            toCall(args...);
          } else {
            toCall();
          }
        } catch (...) {
          state->called = false;
          throw;
        }
        targetEvent.RemoveListener(state->id);
      });
  return state->id;
}

/// The same with a method of `object`.
template <class... Args, class T, class Method>
requires std::is_member_function_pointer_v<Method> ListenerId
AddSingleCallListener(Event<Args...>& targetEvent, T* object, Method method) {
  return AddSingleCallListener(targetEvent, object, std::bind_front(method, object));
}

/// The same with a static function, or a lambda that refers to nothing that can be destroyed.
template <class... Args, class Function>
ListenerId AddSingleCallListener(Event<Args...>& targetEvent, Function toCall) {
  return AddSingleCallListener(targetEvent, nullptr, std::move(toCall));
}

}  // namespace EventExtension
