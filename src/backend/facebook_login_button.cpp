/*
 * Shows either this button or the logout button, depending on the Facebook login, and runs the
 * Facebook variant of the shared sign-in. Changes of the connection and of the login state both
 * end in UpdateButton. The handlers passed to SignIn are static and take a Ref, because the
 * sign-in may finish after the button is gone.
 */
#include "backend/facebook_login_button.h"

#include "backend/playfab_facebook.h"
#include "backend/playfab_user_data.h"
#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "foundation/qb_network.h"
#include "lobby/popups/facebook_login_error_popup.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/scene_object.h"
#include "platform/text.h"

void FacebookLoginButton::OnEnable() {
  ListenWhileEnabled(QBNetwork::OnInternetStateChanged, &FacebookLoginButton::UpdateButton);
  ListenWhileEnabled(PlayFabFacebook::OnLoggedIn, &FacebookLoginButton::Refresh);
  // The listeners report only later changes, so the present state has to be read once here.
  Refresh();
}

void FacebookLoginButton::Refresh() { UpdateButton(QBNetwork::InternetReachable); }

void FacebookLoginButton::UpdateButton(bool internetReachable) {
  button->SetInteractable(internetReachable);
  if (!internetReachable) return buttonText->SetText("Log in to Facebook");  // and nothing moves
  const bool loggedIn = PlayFabFacebook::IsLoggedIn();
  buttonText->SetText(loggedIn ? "Logout" : "Log in to Facebook");
  logoutButton->SetActive(loggedIn);
  // This hides the button's own object after a login, so it comes last, once the logout button is
  // in place.
  Object().SetActive(!loggedIn);
}

void FacebookLoginButton::ButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  // The button may still be visible while logged in, as UpdateButton swaps nothing without
  // internet.
  if (PlayFabFacebook::IsLoggedIn()) return;
  const Ref self(this);
  SignIn({.name = "Facebook",
          .login = PlayFabLogin::LoginWithFacebook,
          .loggedInLog = "Successfully logged into playfab using facebook.",
          .linkedLog = "Successfully linked playfab to facebook.",
          .conflictLog = "User switched Accounts. Show conflict Popup.",
          .onLinked =
              [] {
                PlayFabUserData::LoadFacebookData();
                PlayFabUserData::SetInitialDisplayName();
              },
          .onFinished = std::bind_front(HandleFacebookLogin, self),
          .onFailure = std::bind_front(HandleFailure, self),
          .keepsLoaderAfterSwitch = GlobalsAccessor::FacebookLoginRewardClaimed});
}

void FacebookLoginButton::HandleFacebookLogin(Ref<FacebookLoginButton> self) {
  // LoginHandler::Login reads this flag to choose Facebook, so it is set even if the button no
  // longer exists.
  GlobalsAccessor::SetFacebookLogged(true);
  if (self) self->Refresh();
}

void FacebookLoginButton::HandleFailure(Ref<FacebookLoginButton> self) {
  // Facebook may have agreed where the backend did not; the account must not look protected then.
  PlayFabFacebook::Logout();
  // The refresh reads PlayFabFacebook::IsLoggedIn to pick the visible button, so it has to follow
  // the logout.
  if (self) self->Refresh();
  FacebookLoginErrorPopup::Show();
}
