/*
 * Sets the same header and text at each showing, whatever the error state, then opens the popup.
 * The continue button hides it and loads the lobby.
 */
#include "lobby/popups/connection_error_popup.h"

#include "foundation/audio_names.h"
#include "lobby/loader.h"
#include "platform/audio.h"
#include "platform/text.h"

void ConnectionErrorPopup::Show(ErrorState) {
  if (!instance) return;
  instance->header->SetText("No Connection");
  instance->connectionErrorText->SetText(
      "Looks like you're having trouble connecting. Please check your internet connection and try again.");
  instance->InternalShow();
}

void ConnectionErrorPopup::ContinueButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  Hide();
  Loader::GoTo(Loader::LoadTarget::Lobby);
}
