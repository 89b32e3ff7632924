#pragma once

#include <vector>

#include "platform/color.h"
#include "scenes/keno/cell_look.h"

class NumberField;

/// Fills `parent`, of `kBoardSize`, with the 80 cells and the hint between their two halves. Returns the
/// cells in the order of their numbers.
std::vector<NumberField*> BuildBoard(SceneObject& parent, Color accent, const CellBadges& badges);
