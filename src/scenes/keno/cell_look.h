#pragma once

#include <string_view>

#include "platform/geometry.h"

class Animator;
class SceneObject;
class Text;

constexpr Vec2 kCellSize{112, 84};

/// The pictures that stand beside a cell's number in its two special states. Both or neither.
struct CellBadges {
  std::string_view special;
  std::string_view specialCaught;
};

struct CellLook {
  Text& number;
  Animator& animator;  ///< Has the six states that `NumberField` names.
};

/// Dresses `cell` as a cell of a board, at whatever size it has. Its parent must not have a layout group,
/// since a cell that is hit comes to the front of its siblings.
CellLook AddCellLook(SceneObject& cell, const CellBadges& badges = {});
