#pragma once

#include "platform/component.h"

class Animator;
class DailyBonusWheelOverlay;

/// Starts the wheel's spin, and passes on its animation events.
class DailyBonusWheelAnimation : public Component {
 public:
  DailyBonusWheelOverlay* overlay = nullptr;
  Animator* anim = nullptr;

  void StartSpinning() const;
  static void OnSlicePinTriggered();
  static void OnHighlightWinningSlice();
  void OnWheelSpinningFinished() const;
};
