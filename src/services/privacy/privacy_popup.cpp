/*
 * Opens the privacy menu and leads from it to the policy page, the consent popup and the account
 * deletion popup.
 */
#include "services/privacy/privacy_popup.h"

#include "backend/delete_account_popup.h"
#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/scene_object.h"
#include "services/privacy/gdpr_popup.h"
#include "services/privacy/privacy_handler.h"

void PrivacyPopup::Show() {
  // Runs before the popup is shown, so the buttons are already right when it appears: the consent
  // settings are offered only within the EU.
  instance->Init();
  instance->InternalShow();
}

void PrivacyPopup::Init() const {
  privacySettingButton->SetActive(GlobalsAccessor::UserWithinEU());
  HideDeleteButton();
}

void PrivacyPopup::HideDeleteButton() const { deleteButton->SetActive(false); }

void PrivacyPopup::PrivacyPolicyPressed() {
  Audio::Play(AudioNames::ButtonTap);
  PrivacyHandler::OpenPrivacyPolicy();
}

void PrivacyPopup::ConsentSettingsPressed() {
  Audio::Play(AudioNames::ButtonTap);
  // Passing true marks a call from the settings, which opens the popup even for a player who has
  // already answered.
  GDPRPopup::Show(true);
}

void PrivacyPopup::DeleteAccountPressed() {
  Audio::Play(AudioNames::ButtonTap);
  DeleteAccountPopup::Show();
}

void PrivacyPopup::OnLateUpdate() {
  if (Input::BackHeld()) OnCloseButtonPressed();
}
