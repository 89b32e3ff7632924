#pragma once

#include "livekeno/game_notification_handler.h"

/// Live Keno's two banners for the video game, which drop in over the top bar.
GameNotificationHandler& BuildGameNotifications(SceneObject& parent);
