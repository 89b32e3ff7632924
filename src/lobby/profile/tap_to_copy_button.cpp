/*
 * Shows a copy hint for five seconds and puts the player's id on the clipboard when tapped. The
 * first press on the id brings the hint up, and a second one while it is up copies.
 */
#include "lobby/profile/tap_to_copy_button.h"

#include "backend/playfab_user_data.h"
#include "foundation/audio_names.h"
#include "foundation/haptic_feedback_controller.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/frame_clock.h"
#include "platform/scene_object.h"
#include "platform/services.h"
#include "platform/text.h"

namespace {

constexpr double activeSeconds = 5;
constexpr double copiedSeconds = 3;

}  // namespace

void TapToCopyButton::OnEnable() {
  recentlyCopied = false;
  countdown = activeSeconds;
  buttonText->SetText("Tap to copy");
}

// Clears the hint's own flag too, so that it does not come back with a parent that was switched
// off.
void TapToCopyButton::OnDisable() { Object().SetActive(false); }

void TapToCopyButton::OnUpdate() {
  countdown -= FrameClock::DeltaTime();
  if (countdown <= 0) Object().SetActive(false);
}

void TapToCopyButton::PlayfabIdPressed() {
  if (Object().ActiveSelf()) {
    CopyToClipboardButtonPressed();
  } else {
    Object().SetActive(true);
  }
}

void TapToCopyButton::CopyToClipboardButtonPressed() {
  // Further taps do nothing until OnEnable resets the flag.
  if (std::exchange(recentlyCopied, true)) return;
  Audio::Play(AudioNames::ButtonTap);
  HapticFeedbackController::TriggerFeedback(iOSFeedbackType::SelectionChange);
  Services::Get<Device>().SetClipboard(PlayFabUserData::PlayFabId);
  buttonText->SetText("Copied");
  // Replaces whatever time was left, be it 4.8 seconds or 0.5.
  countdown = copiedSeconds;
}
