/*
 * Declares the builder that returns the coin overlay for a canvas.
 */
#pragma once

#include "lobby/got_coins_overlay.h"

GotCoinsOverlay& BuildGotCoinsOverlay(SceneObject& canvas);
