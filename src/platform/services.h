#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

#include "platform/event.h"

/// Where the game finds the implementations of the platform's interfaces: `Services::Get<Http>()`.
/// They are provided before the first scene loads and destroyed, last first, with the engine.
class Services {
 public:
  template <class Interface, class Implementation>
  static Implementation& Provide(std::unique_ptr<Implementation> service) {
    return Share<Interface>(std::shared_ptr<Implementation>(std::move(service)));
  }

  /// The same for one object that implements several interfaces.
  template <class Interface, class Implementation>
  static Implementation& Share(std::shared_ptr<Implementation> service) {
    Implementation& provided = *service;
    Keep(std::move(service), [former = slot<Interface>] { slot<Interface> = former; });
    slot<Interface> = &provided;
    return provided;
  }

  /// Throws when nothing was provided.
  template <class Interface>
  static Interface& Get() {
    if (!slot<Interface>) ThrowMissing(typeid(Interface));
    return *slot<Interface>;
  }

  template <class Interface>
  static Interface* Find() {
    return slot<Interface>;
  }

 private:
  friend class Engine;

  template <class Interface>
  static inline Interface* slot = nullptr;

  static void Keep(std::shared_ptr<void> service, Action withdraw);
  static void DestroyAll();
  [[noreturn]] static void ThrowMissing(const std::type_info& interface);
};
