/*
 * Declares the builder of the daily wheel overlay.
 */
#pragma once

#include "lobby/wheel/daily_bonus_wheel_overlay.h"

DailyBonusWheelOverlay& BuildDailyBonusWheel(SceneObject& canvas);
