/*
 * Stores the player's yes or no through PrivacyHandler and, for the allow and decline buttons,
 * applies it at once; the back key acts as the close button.
 */
#include "services/privacy/gdpr_popup.h"

#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "services/privacy/ios_app_tracking_tool.h"
#include "services/privacy/privacy_handler.h"

using enum PrivacyHandler::UserConsentStates;

namespace {

bool IsUnasked() { return PrivacyHandler::GetSavedUserConsentState() == NotAsked; }

void SaveAnswer(PrivacyHandler::UserConsentStates answer) {
  // Outside the EU no answer is stored; PrivacyHandler::Init saves NotNeeded there.
  if (GlobalsAccessor::UserWithinEU()) PrivacyHandler::SaveUserConsentState(answer);
}

}  // namespace

void GDPRPopup::Show(bool fromSettings) {
  if (IsUnasked() || fromSettings) instance->InternalShow();
}

void GDPRPopup::AllowButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  SaveAnswer(ConsentGivenYes);
  // Reads the stored state, so it has to run after SaveAnswer.
  PrivacyHandler::Init();
  IOSAppTrackingTool::RequestPermission();
  Hide();
}

void GDPRPopup::DeclineButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  SaveAnswer(ConsentGivenNo);
  PrivacyHandler::Init();
  Hide();
}

void GDPRPopup::CloseButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  // A player who said yes earlier and only looks in from the settings keeps that yes.
  if (IsUnasked()) SaveAnswer(ConsentGivenNo);
  Hide();
}

void GDPRPopup::PrivacyPolicyURLButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  PrivacyHandler::OpenPrivacyPolicy();
}

void GDPRPopup::OnLateUpdate() {
  if (Input::BackHeld()) CloseButtonPressed();
}
