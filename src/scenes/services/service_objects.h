#pragma once

#include "platform/scene_object.h"

/// The platform services' objects, for the first scene. Those that must last keep themselves.
void AddPlatformServices(SceneObject& root);
