#pragma once

#include "platform/scene_object.h"

/// The player's name plate, the logo and the balance.
SceneObject& BuildLobbyTopBar(SceneObject& screen);
/// The menu, the bucket, the running offer and the settings.
SceneObject& BuildLobbyBottomBar(SceneObject& screen);
