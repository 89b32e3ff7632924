#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

/// Tells what a player would see and could touch now.
class ScreenReader {
 public:
  enum class Gesture { Press, Drag };

  /// The texts on the screen, without their tags, back to front. One that lies under a popup counts.
  static std::vector<std::string> Texts();
  /// The names of the objects that a tap would reach, each once, back to front.
  static std::vector<std::string> Buttons();
  static bool CanTap(std::string_view name);
  /// Where to put the finger for the topmost object of that name that the gesture would reach: the middle of
  /// what shows of it. Throws, saying why, when there is none.
  static Vec2 Locate(std::string_view name, Gesture gesture);
};
