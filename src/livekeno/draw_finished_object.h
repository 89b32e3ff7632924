#pragma once

/// The player's result of one draw, in coins.
struct DrawFinishedObject {
  int drawID = 0;
  int ticketsWon = 0;
  double totalCashWon = 0;  ///< Jackpots included.
  double minorJackpotWon = 0;
  double majorJackpotWon = 0;
  double grandJackpotWon = 0;
  bool isOldDrawDFromServer = false;  ///< Replayed from the server's tickets, and not watched.
};
