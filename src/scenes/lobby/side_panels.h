#pragma once

#include "lobby/popups/menu_popup.h"
#include "lobby/popups/settings_popup.h"

/// Slides in from the left.
MenuPopup& BuildMenuPopup(SceneObject& canvas);
/// Slides in from the right.
SettingsPopup& BuildSettingsPopup(SceneObject& canvas);
