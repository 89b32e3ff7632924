/*
 * Declares the builders for the profile popup and avatar picker.
 */
#pragma once

#include "lobby/profile/avatar_selection.h"
#include "lobby/profile/profile_popup.h"

ProfilePopup& BuildProfilePopup(SceneObject& canvas);
AvatarSelection& BuildAvatarSelection(SceneObject& canvas);
