/*
 * Declares the builders for the connection error and ban notices.
 */
#pragma once

#include "lobby/popups/banned_info_popup.h"
#include "lobby/popups/connection_error_popup.h"

ConnectionErrorPopup& BuildConnectionErrorPopup(SceneObject& canvas);
BannedInfoPopup& BuildBannedInfoPopup(SceneObject& canvas);
