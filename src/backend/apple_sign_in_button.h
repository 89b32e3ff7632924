#pragma once

#include "backend/identity_button.h"

/// Signs in with Apple. It hides itself where that is not offered, and once it is done.
class AppleSignInButton : public IdentityButton {
 public:
  SceneObject* buttonFace = nullptr;

  void UpdateButton(bool internetReachable);
  void ButtonPressed();

 private:
  void OnEnable() override;
  void HandleAppleLogin();
};
