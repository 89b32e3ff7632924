#pragma once

#include <vector>

#include "platform/component.h"

/// Hands a scene's popups and panels to the static `instance` of their classes. It is the scene's first
/// object, so all are in place before anything else wakes, those that start out switched off too.
class SceneRegistry : public Component {
 public:
  template <class T>
  T& Register(T& component) {
    handovers.emplace_back([&component] { T::instance = &component; });
    return component;
  }

 private:
  void OnCreate() override {
    for (const Action& handOver : handovers) handOver();
  }

  std::vector<Action> handovers;
};

class StartsceneInstanceHandler final : public SceneRegistry {};
class LobbyInstanceHandler final : public SceneRegistry {};
class GameInstanceHandler final : public SceneRegistry {};
