/*
 * Opens the sign-in error popup if an instance exists, and hides it on close.
 */
#include "lobby/popups/facebook_login_error_popup.h"

#include "foundation/audio_names.h"
#include "platform/audio.h"

void FacebookLoginErrorPopup::Show() {
  if (instance) instance->InternalShow();
}

void FacebookLoginErrorPopup::CloseButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  Hide();
}
