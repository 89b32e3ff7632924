#pragma once

#include "platform/scene_object.h"

/// Offers a tip and the contact button when loading takes long.
class LoadingScene : public Component {
 public:
  static constexpr float contactButtonDelay = 10;

  SceneObject* contactButton = nullptr;
  SceneObject* tipText = nullptr;

 private:
  void OnStart() override { ShowHelp(false); }
  void OnUpdate() override;
  void ShowHelp(bool shown) const;

  float contactButtonCountdown = contactButtonDelay;
};
