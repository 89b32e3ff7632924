#pragma once

#include "platform/scene_object.h"

class Animator;
class Text;

/// One ball of a row of drawn numbers.
class LiveKenoDrawnNumber : public Component {
 public:
  static constexpr const char* kInState = "DrawLiveInAnim";
  static constexpr const char* kIdleState = "DrawLiveIdleAnim";

  Animator* anim = nullptr;
  Text* numberText = nullptr;

  void Init(int no, bool animate);
  void Hide() { Object().SetActive(false); }
};
