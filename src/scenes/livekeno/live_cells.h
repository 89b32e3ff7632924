#pragma once

#include <vector>

#include "platform/geometry.h"

class LiveNumberField;
class SceneObject;

enum class LiveCellKind {
  Show,    ///< Has a glow, and takes no input.
  Editor,  ///< Takes taps and swipes, as "cell-1" to "cell-80".
};

/// The 80 cells in order, ten by eight without gaps, centred in `parent`. They are not yet numbered.
std::vector<LiveNumberField*> BuildLiveCells(SceneObject& parent, Vec2 cellSize, LiveCellKind kind);
