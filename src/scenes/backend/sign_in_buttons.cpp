/*
 * Builds the Facebook and Apple sign-in buttons. Each builder makes a named slot at the caller's
 * place, fills it with the visible button, and gives the login behaviour pointers to that button
 * and to the shared loader, which the caller supplies and must keep alive.
 */
#include "scenes/backend/sign_in_buttons.h"

#include "scenes/kit/buttons.h"

namespace {

constexpr float kTextSize = 34;

}  // namespace

FacebookLoginButton& BuildFacebookButton(SceneObject& parent, const LayoutRect& place, SceneObject& loader) {
  SceneObject& slot = parent.AddChild("Facebook", place);
  SceneObject& logout =
      Kit::AddButton(slot, "facebook-logout",
                     {"Log out of Facebook", "icons/user", Kit::Tone::Violet, kTextSize}, At::Fill())
          .Object();
  // Both Facebook buttons fill the same slot, so they must not be active together. Logout starts
  // hidden, and the behaviour gets a pointer to it for switching.
  logout.SetActive(false);

  Kit::ButtonSkin& skin = Kit::AddButton(
      slot, "facebook-login", {"Log in to Facebook", "icons/link", Kit::Tone::Cyan, kTextSize}, At::Fill());
  // The behaviour sits on the login button's own object, unlike Apple's.
  auto& login = skin.Object().Add<FacebookLoginButton>();
  login.button = skin.button;
  login.loader = &loader;
  login.buttonText = skin.label;
  login.logoutButton = &logout;
  skin.OnClick(login, &FacebookLoginButton::ButtonPressed);
  return login;
}

AppleSignInButton& BuildAppleButton(SceneObject& parent, const LayoutRect& place, SceneObject& loader) {
  // The behaviour sits on the slot and the button is its child, so the face can be switched off
  // while the behaviour stays active.
  auto& login = parent.AddChild("Apple", place).Add<AppleSignInButton>();
  Kit::ButtonSkin& skin =
      Kit::AddButton(login.Object(), "apple-login",
                     {"Sign in with Apple", "icons/link", Kit::Tone::Pink, kTextSize}, At::Fill());
  login.button = skin.button;
  login.loader = &loader;
  login.buttonFace = &skin.Object();
  skin.OnClick(login, &AppleSignInButton::ButtonPressed);
  return login;
}
