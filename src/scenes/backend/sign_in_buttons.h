#pragma once

#include "backend/apple_sign_in_button.h"
#include "backend/facebook_login_button.h"
#include "platform/layout_rect.h"

// `loader` covers the screen during a sign-in: a `Kit::AddBusyCover` in front of the buttons.

/// "facebook-login", and "facebook-logout" in the same place. The caller listens to the latter's `Button`.
FacebookLoginButton& BuildFacebookButton(SceneObject& parent, const LayoutRect& place, SceneObject& loader);

/// "apple-login". The result's object takes the place, and switches itself off where Apple is not offered.
AppleSignInButton& BuildAppleButton(SceneObject& parent, const LayoutRect& place, SceneObject& loader);
