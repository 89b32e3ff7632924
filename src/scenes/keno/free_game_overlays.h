/*
 * Declares the builders of the sheets that open and close free games; forward declarations spare
 * includers the headers of the overlay classes.
 */
#pragma once

#include <string_view>

#include "platform/color.h"

class BonusGameFinishOverlay;
class BonusGameStartOverlay;
class SceneObject;

/// Both cover `parent`, under the mode's emblem.
BonusGameStartOverlay& BuildFreeGamesStartOverlay(SceneObject& parent, std::string_view emblem, Color accent);
BonusGameFinishOverlay& BuildFreeGamesFinishOverlay(SceneObject& parent, std::string_view emblem,
                                                    Color accent);
