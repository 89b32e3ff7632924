#pragma once

#include "platform/component.h"

enum class iOSFeedbackType {
  SelectionChange,
  ImpactLight,
  ImpactMedium,
  ImpactHeavy,
  Success,
  Warning,
  Failure,
  None
};

/// The one door for vibration pulses. No device that the game runs on produces them, so each request is
/// accepted and has no effect. The requests are static, and safe with no controller about.
class HapticFeedbackController : public Component {
 public:
  static inline Ref<HapticFeedbackController> instance;

  static constexpr bool IsSupported() { return false; }

  static void TriggerFeedback(iOSFeedbackType type);
  static void TriggerFeedbackAfterDelay(iOSFeedbackType type, float delay);
  static void TriggerFeedbackMultipleTimes(iOSFeedbackType type, int loopTimes, float delayBetweenTriggers);
  static Routine TriggerFeedbackWithDelay(iOSFeedbackType type, float delay);

 private:
  void OnCreate() override;
};
