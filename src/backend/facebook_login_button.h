#pragma once

#include "backend/identity_button.h"

class Text;

/// Signs in with Facebook, and then gives way to the logout button.
class FacebookLoginButton : public IdentityButton {
 public:
  Text* buttonText = nullptr;
  SceneObject* logoutButton = nullptr;

  void ButtonPressed();

 private:
  void OnEnable() override;
  void UpdateButton(bool internetReachable);
  void Refresh();
  static void HandleFacebookLogin(Ref<FacebookLoginButton> self);
  static void HandleFailure(Ref<FacebookLoginButton> self);
};
