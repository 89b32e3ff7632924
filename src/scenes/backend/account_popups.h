/*
 * Builders for the account deletion and failed Facebook login popups, each placed under the given
 * canvas.
 */
#pragma once

#include "backend/delete_account_popup.h"
#include "lobby/popups/facebook_login_error_popup.h"

DeleteAccountPopup& BuildDeleteAccountPopup(SceneObject& canvas);
FacebookLoginErrorPopup& BuildFacebookLoginErrorPopup(SceneObject& canvas);
