/*
 * Passes the player's PlayFab id to the feedback mail when the contact button is pressed.
 */
#include "lobby/popups/banned_info_popup.h"

#include "backend/playfab_user_data.h"
#include "foundation/audio_names.h"
#include "lobby/feedback_mail.h"
#include "platform/audio.h"

void BannedInfoPopup::ContactUsButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  FeedbackMail::Open(PlayFabUserData::PlayFabId);
}
