#pragma once

#include <array>
#include <string>
#include <vector>

#include "server/draw_source.h"

namespace server {

/// Amounts of the minor, major and grand jackpot.
using Jackpots = std::array<double, 3>;

struct Ticket {
  std::vector<int> numbers;
  double bet = 0;

  bool operator==(const Ticket&) const = default;
};

/// One player's tickets for a draw.
struct Entrant {
  std::string player;
  bool banned = false;
  std::vector<Ticket> tickets;
};

/// What an entrant would be paid if the draw ended at some ball.
struct Standing {
  const Entrant* entrant = nullptr;
  /// The best ticket's win, its jackpot included, and its hits.
  double win = 0;
  int hits = 0;
  double total = 0;
  std::array<bool, 3> wonJackpot = {};
};

/// For each ball, the entrants who are winning once it has fallen, the best win first.
std::array<std::vector<Standing>, protocol::kBallsPerDraw> StandingsByBall(
    const std::vector<Entrant>& entrants, const Balls& balls, const Jackpots& atStake);

}  // namespace server
