/*
 * Keeps tickets and draws, and settles a draw only when someone needs it. Jackpots pass from one
 * draw to the next, so due draws with tickets are settled first, oldest first, and empty ones are
 * filled in from the nearest earlier row. Settling a draw with tickets ranks the entrants, records
 * winners by ball, day and jackpot, and stores the draw last. The ledger starts no transaction of
 * its own, so the caller's must hold these writes together.
 */
#include "server/draw_ledger.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

#include <fmt/format.h>

#include "server/stored_data.h"
#include "server/timetable.h"

namespace server {
namespace {

constexpr int kDrawsBeforeStart = 2;

/// Each draw adds this share of a jackpot's minimum to it, which makes 12 % a day.
constexpr double kGrowthPerDraw = 0.00025;
/// The shares of a draw's stakes that go into the minor, major and grand jackpot.
constexpr Jackpots kShareOfStakes = {0.005, 0.005, 0.01};

/// The last ball lists every winner; the balls before it only the best.
constexpr size_t kWinnersPerEarlyBall = 50;

std::string Join(std::span<const int> numbers) { return fmt::format("{}", fmt::join(numbers, " ")); }

// Reads back what Join wrote, and expects nothing else. Parsing stops at the space after a number
// and the loop's increment skips it: in "3 17" the first number ends at index 1 and the next
// starts at 2.
std::vector<int> Split(std::string_view text) {
  std::vector<int> numbers;
  numbers.reserve(protocol::kMaxPicks);
  for (size_t at = 0; at < text.size(); ++at) {
    at = std::from_chars(text.data() + at, text.data() + text.size(), numbers.emplace_back()).ptr -
         text.data();
  }
  return numbers;
}

// Growth is linear, so several empty draws in one step give the same as one at a time while the
// minimums stay the same. With a jackpot and minimum of 20000, 4 draws and stakes of 1000, the
// minor jackpot becomes 20000 + 4 * 5 + 5 = 20025.
Jackpots Grow(Jackpots jackpots, const Jackpots& minimums, int draws, double stakes) {
  for (size_t tier = 0; tier < jackpots.size(); ++tier) {
    // A small minimum would round to no growth at all: 1000 gives 0.25, which is raised to 1.
    const double perDraw = std::max(std::round(minimums[tier] * kGrowthPerDraw), 1.0);
    // A jackpot below a minimum that has since been raised is lifted to it first.
    jackpots[tier] = std::max(jackpots[tier], minimums[tier]) + draws * perDraw +
                     std::round(stakes * kShareOfStakes[tier]);
  }
  return jackpots;
}

// Counts the tickets of all entrants, banned ones included.
double TotalStakes(const std::vector<Entrant>& entrants) {
  double stakes = 0;
  for (const Entrant& entrant : entrants) {
    for (const Ticket& ticket : entrant.tickets) stakes += ticket.bet;
  }
  return stakes;
}

}  // namespace

DrawLedger::DrawLedger(Database& db, const DrawSource& source, Time now)
    : db(db), source(source), nextDraw(NextDrawId(now)) {}

void DrawLedger::Open() {
  // One stored draw is enough to start from: if draw 500 is next, 498 is stored, and 499 is
  // derived from it on demand.
  if (!db.Exists("SELECT 1 FROM draws LIMIT 1")) FindOrSettleEmpty(nextDraw - kDrawsBeforeStart);
}

bool DrawLedger::Covers(int drawId) {
  // The first test serves a clock that was set back to before the oldest draw.
  return drawId >= nextDraw - kDrawsBeforeStart ||
         db.Exists("SELECT 1 FROM draws WHERE id <= ? LIMIT 1", drawId);
}

bool DrawLedger::IsSettled(int drawId) { return Find(drawId).has_value(); }

SettledDraw DrawLedger::Settled(int drawId) {
  // The source must not be asked for a draw that players can still enter.
  if (drawId >= nextDraw) throw std::logic_error("A draw was needed before its time");
  // Must come first, or a draw with tickets could be settled as an empty one, or an earlier
  // unsettled row would leave no jackpots to grow from.
  SettleDue();
  return FindOrSettleEmpty(drawId);
}

void DrawLedger::SettleDue() {
  // Ascending order matters, because each draw plays for the jackpots its predecessor left. Rows
  // reads all ids before the loop starts, so settling doesn't disturb the query.
  for (const auto& [drawId] : db.Rows<int>(
           "SELECT id FROM draws INDEXED BY unsettled_draws WHERE numbers IS NULL AND id < ? ORDER BY id",
           nextDraw)) {
    SettleWithTickets(drawId);
  }
}

std::map<int, Ticket> DrawLedger::TicketsOf(const std::string& player, int drawId) {
  std::map<int, Ticket> tickets;
  for (const auto& [slot, numbers, bet] : db.Rows<int, std::string, double>(
           "SELECT slot, numbers, bet FROM tickets WHERE draw = ? AND player = ?", drawId, player)) {
    tickets[slot] = {Split(numbers), bet};
  }
  return tickets;
}

// A second ticket for the same slot breaks the primary key and throws before the count changes.
// The row made in draws, its numbers still null, is how SettleDue finds the draw, so the caller
// must only enter draws that are not settled.
void DrawLedger::Enter(const std::string& player, int drawId, int slot, const Ticket& ticket) {
  db.Execute("INSERT INTO tickets VALUES(?, ?, ?, ?, ?)", drawId, player, slot, Join(ticket.numbers),
             ticket.bet);
  db.Execute(
      "INSERT INTO draws(id, ticket_count) VALUES(?, 1) ON CONFLICT DO UPDATE SET ticket_count = "
      "ticket_count + 1",
      drawId);
}

// Gives nothing both for a draw without a row and for one that only has tickets so far.
std::optional<SettledDraw> DrawLedger::Find(int drawId) {
  const auto row = db.Row<std::string, double, double, double>(
      "SELECT numbers, minor, major, grand FROM draws WHERE id = ? AND numbers IS NOT NULL", drawId);
  if (!row) return std::nullopt;
  const auto& [text, minor, major, grand] = *row;
  SettledDraw draw{.jackpots = {minor, major, grand}};
  const std::vector<int> numbers = Split(text);
  for (size_t ball = 0; ball < draw.balls.size(); ++ball) draw.balls[ball] = numbers.at(ball);
  return draw;
}

SettledDraw DrawLedger::FindOrSettleEmpty(int drawId) {
  if (const auto draw = Find(drawId)) return *draw;
  // With no earlier row, the draw simply starts from the minimums.
  SettledDraw draw{source(drawId), JackpotMinimums(db)};
  if (const auto earlier =
          db.Value<int>("SELECT id FROM draws WHERE id < ? ORDER BY id DESC LIMIT 1", drawId)) {
    // After draw 100, asking for 104 adds four draws of growth without storing 101 to 103. The
    // earlier row must be settled, which the ascending order of SettleDue ensures.
    draw.jackpots = Grow(Find(*earlier).value().jackpots, draw.jackpots, drawId - *earlier, 0);
  }
  Store(drawId, draw);
  return draw;
}

void DrawLedger::SettleWithTickets(int drawId) {
  // Tickets play for what the previous draw left; their own stakes only raise the jackpots of the
  // next one.
  const Jackpots atStake = FindOrSettleEmpty(drawId - 1).jackpots;
  const Jackpots minimums = JackpotMinimums(db);
  const std::vector<Entrant> entrants = EntrantsOf(drawId);
  SettledDraw draw{source(drawId), Grow(atStake, minimums, 1, TotalStakes(entrants))};

  const auto standings = StandingsByBall(entrants, draw.balls, atStake);
  for (int ball = 0; ball < protocol::kBallsPerDraw; ++ball) RecordBallWinners(drawId, ball, standings[ball]);
  RecordDayWinners(drawId, standings.back());
  for (const Standing& winner : standings.back()) {
    for (int tier = 0; tier < std::ssize(atStake); ++tier) {
      if (!winner.wonJackpot[tier]) continue;
      // Each winner of a tier is recorded with the full amount, not a share of it. Tiers are
      // stored from 1.
      db.Execute("INSERT INTO jackpot_wins VALUES(?, ?, ?, ?)", drawId, tier + 1, winner.entrant->player,
                 atStake[tier]);
      // Replaces the grown value, so the stakes just added to a won jackpot don't carry over.
      draw.jackpots[tier] = minimums[tier];
    }
  }
  Store(drawId, draw);
}

std::vector<Entrant> DrawLedger::EntrantsOf(int drawId) {
  std::vector<Entrant> entrants;
  for (const auto& [player, numbers, bet] : db.Rows<std::string, std::string, double>(
           "SELECT player, numbers, bet FROM tickets WHERE draw = ? ORDER BY player, slot", drawId)) {
    // The query sorts by player, so tickets of one player are adjacent and comparing with the last
    // entrant is enough.
    if (entrants.empty() || entrants.back().player != player) {
      entrants.push_back({player, db.Exists("SELECT 1 FROM players WHERE id = ? AND banned", player)});
    }
    entrants.back().tickets.push_back({Split(numbers), bet});
  }
  return entrants;
}

void DrawLedger::RecordBallWinners(int drawId, int ball, const std::vector<Standing>& standings) {
  const bool isLast = ball == protocol::kBallsPerDraw - 1;
  const size_t listed = isLast ? standings.size() : std::min(standings.size(), kWinnersPerEarlyBall);
  int place = 0;
  for (const Standing& winner : std::span(standings).first(listed)) {
    db.Execute("INSERT INTO ball_winners VALUES(?, ?, ?, ?, ?, ?, ?)", drawId, ball, place++,
               winner.entrant->player, winner.win, winner.hits, winner.total);
  }
}

void DrawLedger::RecordDayWinners(int drawId, const std::vector<Standing>& standings) {
  // Taken from the draw's own time, so a draw settled late still counts for its proper day.
  const Time day = std::chrono::floor<std::chrono::days>(DrawTime(drawId));
  for (const Standing& winner : standings) {
    // Keeps each player's best win of the day: 30 after 50 changes nothing, nor does another 50.
    db.Execute(
        "INSERT INTO day_winners VALUES(?, ?, ?, ?, ?) ON CONFLICT DO UPDATE "
        "SET win = excluded.win, hits = excluded.hits, total = excluded.total WHERE excluded.win > win",
        day, winner.entrant->player, winner.win, winner.hits, winner.total);
  }
}

void DrawLedger::Store(int drawId, const SettledDraw& draw) {
  const auto [minor, major, grand] = draw.jackpots;
  // A draw with tickets already has a row, which is updated in place and keeps its ticket count.
  db.Execute(
      "INSERT INTO draws(id, numbers, minor, major, grand) VALUES(?1, ?2, ?3, ?4, ?5) "
      "ON CONFLICT DO UPDATE SET numbers = ?2, minor = ?3, major = ?4, grand = ?5",
      drawId, Join(draw.balls), minor, major, grand);
}

}  // namespace server
