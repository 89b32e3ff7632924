/*
 * Works out, ball by ball, what each entrant would win if the draw stopped there. StandingsByBall
 * marks one more number as drawn at each step, has Evaluate rate the tickets afresh, and keeps the
 * entrants with a total above zero. The standings point into the entrants vector, which must
 * outlive them unchanged.
 */
#include "server/standings.h"

#include <algorithm>

namespace server {
namespace {

using Drawn = std::array<bool, protocol::kHighestNumber + 1>;

Standing Evaluate(const Entrant& entrant, const Drawn& drawn, const Jackpots& atStake) {
  Standing standing{&entrant};
  for (const Ticket& ticket : entrant.tickets) {
    const auto hits =
        static_cast<int>(std::ranges::count_if(ticket.numbers, [&](int number) { return drawn[number]; }));
    double win = protocol::TicketWin(static_cast<int>(ticket.numbers.size()), hits, ticket.bet);
    if (win <= 0) continue;
    if (const auto jackpot = protocol::JackpotForHits(hits); jackpot && !entrant.banned) {
      const int tier = static_cast<int>(*jackpot) - 1;
      // A tier pays an entrant once per evaluation. If two tickets win 10 each and hit the same
      // tier with 1,000 at stake, they count 1,010 and 10: total is 1,020 and win is 1,010.
      if (!std::exchange(standing.wonJackpot[tier], true)) win += atStake[tier];
    }
    standing.total += win;
    if (win > standing.win) {
      standing.win = win;
      standing.hits = hits;
    }
  }
  return standing;
}

}  // namespace

std::array<std::vector<Standing>, protocol::kBallsPerDraw> StandingsByBall(
    const std::vector<Entrant>& entrants, const Balls& balls, const Jackpots& atStake) {
  std::array<std::vector<Standing>, protocol::kBallsPerDraw> standings;
  Drawn drawn = {};
  for (size_t ball = 0; ball < balls.size(); ++ball) {
    drawn.at(balls[ball]) = true;
    for (const Entrant& entrant : entrants) {
      const Standing standing = Evaluate(entrant, drawn, atStake);
      if (standing.total > 0) standings[ball].push_back(standing);
    }
    // Ranked by the best single ticket, not by total; equal wins keep the order of the entrants.
    std::ranges::stable_sort(standings[ball], std::greater(), &Standing::win);
  }
  return standings;
}

}  // namespace server
