#pragma once

#include <vector>

#include "keno/game_mode_type.h"

/// What a stake has bought and the balance does not show yet. The game keeps it on the device from the draw
/// until the payout, so that a round cut short by the end of its scene or of the process is still paid.
struct UnpaidRound {
  GameModeType mode = GameModeType::Classic;
  std::vector<int> picks;
  double betValue = 0;
  int betIncrement = 0;
  double credits = 0;     ///< Won by the draws made so far.
  int freeGames = 0;      ///< Won, and not drawn yet.
  double multiplier = 0;  ///< Of the free games; 0 until the round that wins them is over.

  void Save() const;
  static void Clear();
  /// Pays the saved round, if there is one, through the coin-reward overlay.
  static void PaySaved();

  /// Plays the free games unseen, and gives the credits that they win.
  double PlayFreeGames() const;
};
