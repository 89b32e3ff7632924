#pragma once

#include "platform/scene_object.h"

/// A row of Keno balls that hop one after another.
SceneObject& BuildLoadingSign(SceneObject& parent, Vec2 position);

/// The button that opens the feedback mail, in the lower right corner.
SceneObject& BuildContactButton(SceneObject& parent);
