#pragma once

#include <string>
#include <string_view>

#include "keno/game_mode_type.h"

/// What the game tells the player about its modes.
class Rules {
 public:
  /// The mode's name in capitals, such as "KENO CLASSIC".
  static std::string_view Headline(GameModeType mode);
  /// Whether the mode's text only lists how it differs from Classic.
  static bool IsVariant(GameModeType mode);
  /// The headline and the paragraphs, as rich text. Live Keno has those of Classic.
  static std::string TextOf(GameModeType mode);
};
