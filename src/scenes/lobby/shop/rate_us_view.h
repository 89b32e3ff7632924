/*
 * Declares the builder for the popup asking for a rating.
 */
#pragma once

#include "lobby/popups/rate_us_popup.h"

RateUsPopup& BuildRateUsPopup(SceneObject& canvas);
