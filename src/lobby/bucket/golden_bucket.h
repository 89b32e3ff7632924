#pragma once

#include <array>

#include "platform/component.h"

class Animator;

/// The picture of the golden bucket: its heap follows the coins in it, and it shakes for a while once full.
class GoldenBucket : public Component {
 public:
  static constexpr const char* kIdleState = "GoldenBucketIdleAnim";
  static constexpr const char* kShakeState = "GoldenBucketShakeAnim";

  SceneObject* emptySprite = nullptr;
  std::array<SceneObject*, 3> coinSprites{};
  Animator* anim = nullptr;  ///< Idle by default.

  void Init();

 private:
  void OnDisable() override { animating = false; }
  void OnUpdate() override;
  void CheckAnimation();

  bool animating = false;
};
