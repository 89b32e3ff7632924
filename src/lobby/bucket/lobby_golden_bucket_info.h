/*
 * Declares a component that redraws itself through Init and opens a popup on a tap.
 */
#pragma once

#include "platform/component.h"

class Animator;
class GoldenBucket;
class Text;

/// The golden bucket in the lobby's bottom bar.
class LobbyGoldenBucketInfo : public Component {
 public:
  // Init passes these names to `anim`, so they must match its states.
  static constexpr const char* kFillingState = "GoldenBucketAnim";
  static constexpr const char* kFullState = "GoldenBucketMaxAnim";

  GoldenBucket* bucket = nullptr;
  Text* bucketValue = nullptr;
  SceneObject* maxBadge = nullptr;
  Animator* anim = nullptr;

  void Init();
  void OnBucketPressed();

 private:
  void OnEnable() override;
};
