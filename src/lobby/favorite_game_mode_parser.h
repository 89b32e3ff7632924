#pragma once

#include <array>
#include <utility>

#include "keno/game_mode_type.h"

/// The stored count of games played in each mode.
class FavoriteGameModeParser {
 public:
  using Counts = std::array<int, kGameModeNames.size()>;

  /// By `GameModeType`. A count that is missing or damaged reads as zero.
  static Counts ModesPlayedList();
  static void SetModesPlayedList(const Counts& counts);

  static void ModePlayed(GameModeType mode, int timesPlayed);
  /// The first mode with the largest count, and that count.
  static std::pair<GameModeType, int> FavoriteModeTuple();
};
