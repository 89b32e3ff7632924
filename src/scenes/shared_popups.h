#pragma once

#include "lobby/scene_registry.h"

/// Adds the popups that the lobby and both game scenes have, from the back to the front, and registers them.
void AddSharedPopups(SceneObject& canvas, SceneRegistry& registry);
