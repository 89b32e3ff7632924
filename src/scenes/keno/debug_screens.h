#pragma once

#include "lobby/scene_registry.h"

// The developer's screens. Each is one empty object until it is first shown.

void AddDebugMenu(SceneObject& canvas, SceneRegistry& registry);
/// The choosers of the draw and of the special numbers. They go in front of the menu.
void AddDebugChoosers(SceneObject& canvas, SceneRegistry& registry);
