/*
 * Shows the Apple button where that sign-in is supported and not yet done, and lets it be pressed
 * only while the internet is reachable. A press hands the texts and the login function to SignIn
 * of the base class.
 */
#include "backend/apple_sign_in_button.h"

#include "backend/apple_sign_in_handler.h"
#include "foundation/audio_names.h"
#include "foundation/qb_network.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/scene_object.h"

void AppleSignInButton::OnEnable() {
  const bool offered = AppleSignInHandler::IsSupported() && !AppleSignInHandler::isLoggedIn;
  ListenWhileEnabled(QBNetwork::OnInternetStateChanged, &AppleSignInButton::UpdateButton);
  // The listener hears of changes only, so the present state is applied by hand.
  UpdateButton(QBNetwork::InternetReachable);
  buttonFace->SetActive(offered);
  Object().SetActive(offered);
}

void AppleSignInButton::UpdateButton(bool internetReachable) { button->SetInteractable(internetReachable); }

void AppleSignInButton::ButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  SignIn({.name = "Apple",
          .login = PlayFabLogin::LoginWithApple,
          .loggedInLog = "Successfully logged into playfab using Apple.",
          .linkedLog = "Successfully linked playfab to Apple.",
          .conflictLog = "User witched Accounts. Show conflict Popup.",
          .onFinished = Owner(this).Bind([this] { HandleAppleLogin(); })});
}

// Hides the face alone; the object itself stays active.
void AppleSignInButton::HandleAppleLogin() { buttonFace->SetActive(false); }
