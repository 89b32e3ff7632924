/*
 * Declares the builder of the daily rewards popup.
 */
#pragma once

#include "lobby/calendar/daily_reward_popup.h"

DailyRewardPopup& BuildDailyRewardPopup(SceneObject& canvas);
