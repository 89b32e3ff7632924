/*
 * Asks for confirmation twice and then deletes the account through a chain of backend requests,
 * each started from the callback of the one before. The first press on the delete button only
 * changes the question; the second sets the deletion flag on the server, after which the
 * identities are unlinked kind by kind and the device forgets its credentials. If the flag cannot
 * be set, the chain ends there and nothing is unlinked.
 */
#include "backend/delete_account_popup.h"

#include <fmt/format.h>

#include "backend/apple_sign_in_handler.h"
#include "backend/backend.h"
#include "backend/playfab_user_data.h"
#include "foundation/audio_names.h"
#include "foundation/log_manager.h"
#include "platform/audio.h"
#include "platform/scene_object.h"
#include "platform/text.h"

namespace {

// The walk goes from one kind to the next by step + 1 and ends after kFacebook, which must
// therefore stay last.
enum UnlinkStep { kAndroid, kIOS, kApple, kFacebook };

/// Bounds the walk, should a backend answer every unlink with success.
constexpr int kMostRepeats = 10;

}  // namespace

void DeleteAccountPopup::Show() {
  instance->iteration = 0;
  instance->loader->SetActive(false);
  instance->ShowQuestion(true);
  instance->InternalShow();
}

void DeleteAccountPopup::SetText() {
  popupText->SetText(iteration == 0
                         ? "Do you want to delete your account?"
                         : "Are you sure you want to delete your account?\nIt will be gone permanently.");
}

void DeleteAccountPopup::ShowQuestion(bool shown) {
  shown ? SetText() : popupText->SetText("");
  deleteButton->SetActive(shown);
  cancelButton->SetActive(shown);
}

void DeleteAccountPopup::DeleteButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  // The exchange returns the old value: the first press reads 0, leaves 1 and asks again, and the
  // second reads 1 and deletes.
  if (std::exchange(iteration, 1) == 0) {
    StartRoutine(SwitchIterationWithDelay());
  } else {
    loader->SetActive(true);
    DeleteAccount();
  }
}

Routine DeleteAccountPopup::SwitchIterationWithDelay() {
  ShowQuestion(false);
  co_await Seconds{0.2f};  // a double tap must not answer both questions
  ShowQuestion(true);
}

void DeleteAccountPopup::CancelButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  // The next press on the delete button has to start from the first question again.
  iteration = 0;
  Hide();
}

void DeleteAccountPopup::DeleteAccount() {
  LogManager::Log("Executing the cloud function SetDeleteAccountFlag");
  const auto onFlagged = [](const ExecuteFunctionResult& result) {
    Log::Info(fmt::format("The {} function took {} to complete", result.FunctionName,
                          result.ExecutionTimeMilliseconds));
    Log::Info("Result: " + result.FunctionResult);
    // Unlinking starts only after the server has accepted the flag.
    UnlinkIdentities(kAndroid);
  };
  const auto onError = [](const PlayFabError& error) {
    Log::Info("Opps Something went wrong: " + error.GenerateErrorReport());
    Dismiss();
  };
  Backend().ExecuteFunction(
      {.FunctionName = "SetDeleteAccountFlag",
       .FunctionParameter = FunctionParameters{{"playerID", PlayFabUserData::PlayFabId}},
       .Entity = Backend().Entity()},
      {{}, onFlagged, onError});
}

void DeleteAccountPopup::UnlinkIdentities(int step, int repeats) {
  // An error says that nothing of this kind is left. An account has one Facebook identity at most.
  const auto next = [step] { step == kFacebook ? Finish() : UnlinkIdentities(step + 1); };
  const auto onUnlinked = [=](EmptyResult) {
    // A success may leave another identity of the same kind, so the same step is asked again. With
    // repeats running from 0 to 10, that makes at most 11 requests for a kind.
    step == kFacebook || repeats == kMostRepeats ? next() : UnlinkIdentities(step, repeats + 1);
  };
  const Reply<EmptyResult> reply{{}, onUnlinked, [next](const PlayFabError&) { next(); }};
  switch (step) {
    case kAndroid: return Backend().UnlinkAndroidDeviceID(reply);
    case kIOS: return Backend().UnlinkIOSDeviceID(std::nullopt, reply);
    case kApple: return Backend().UnlinkApple(reply);
    default: return Backend().UnlinkFacebookAccount(reply);
  }
}

// Runs after the last unlink, since those requests need the session. The deleted mark then makes
// LoginHandler::Login refuse to sign in again.
void DeleteAccountPopup::Finish() {
  Dismiss();
  Backend().ForgetAllCredentials();
  PlayFabUserData::SetAccountDeleted(true);
  AppleSignInHandler::RevokeToken();
}

void DeleteAccountPopup::Dismiss() {
  // The chain of requests can outlive the popup, or the popup may be hidden already.
  if (!instance || !instance->SceneObjectActive()) return;
  instance->loader->SetActive(false);
  instance->Hide();
}
