/*
 * Funnels each vibration request into `TriggerFeedback`, which checks the player's setting and
 * goes no further. `TriggerFeedbackWithDelay` is the one that waits, and it reads the setting
 * after the wait; the two other variants drop their delay and count and forward at once.
 */
#include "foundation/haptic_feedback_controller.h"

#include "foundation/globals_accessor.h"
#include "foundation/singleton.h"

void HapticFeedbackController::TriggerFeedback(iOSFeedbackType /*type*/) {
  if (!GlobalsAccessor::HapticFeedbackOn()) return;
  // A device that can vibrate would do so here.
}

void HapticFeedbackController::TriggerFeedbackAfterDelay(iOSFeedbackType type, float /*delay*/) {
  TriggerFeedback(type);
}

void HapticFeedbackController::TriggerFeedbackMultipleTimes(iOSFeedbackType type, int /*loopTimes*/,
                                                            float /*delayBetweenTriggers*/) {
  TriggerFeedback(type);
}

Routine HapticFeedbackController::TriggerFeedbackWithDelay(iOSFeedbackType type, float delay) {
  co_await Seconds{delay};
  TriggerFeedback(type);
}

void HapticFeedbackController::OnCreate() { BecomeSingleton(instance, this); }
