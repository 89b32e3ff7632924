#pragma once

#include "lobby/stamps/stamp_ui.h"
#include "lobby/stamps/ui_stamp_popup.h"
#include "lobby/stamps/ui_stamp_reward_popup.h"

/// A tile for the shop's footer, which places it.
StampUI& BuildStampRow(SceneObject& footer);
UIStampPopup& BuildStampPopup(SceneObject& canvas);
UIStampRewardPopup& BuildStampRewardPopup(SceneObject& canvas);
