/*
 * Plays the sounds of the spin on the wheel's animation events, and when the wheel has come to
 * rest sends the overlay's own animator on to the state after the spin.
 */
#include "lobby/wheel/daily_bonus_wheel_animation.h"

#include "foundation/audio_names.h"
#include "lobby/wheel/daily_bonus_wheel_overlay.h"
#include "platform/animator.h"
#include "platform/audio.h"

void DailyBonusWheelAnimation::StartSpinning() const { anim->Play("DailyBonusWheelSpinAnim"); }

void DailyBonusWheelAnimation::OnSlicePinTriggered() { Audio::Play("DailyWheel_Click"); }

void DailyBonusWheelAnimation::OnHighlightWinningSlice() { Audio::Play(AudioNames::wheelAnimationFinished); }

void DailyBonusWheelAnimation::OnWheelSpinningFinished() const {
  overlay->animator->Play("DailyBonusOverlayAfterSpin");
}
