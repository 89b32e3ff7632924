#pragma once

#include <string_view>

#include "platform/color.h"

class NumberDrawHolder;
class SceneObject;

/// Fills `parent` with a mode's emblem and, below it, the tray into which the balls drop from there.
NumberDrawHolder& BuildBallTray(SceneObject& parent, std::string_view emblem, Color accent);
