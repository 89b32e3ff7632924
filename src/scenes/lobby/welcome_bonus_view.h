/*
 * Declares the builder of the welcome gift popup.
 */
#pragma once

#include "lobby/popups/welcome_bonus_popup.h"

WelcomeBonusPopup& BuildWelcomeBonusPopup(SceneObject& canvas);
