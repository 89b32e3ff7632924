/*
 * Answers the live game's calls: the timetable, entering tickets, and the results and winners of
 * draws. Drawing and settling are left to DrawLedger, which handlers create for the time of the
 * call. The winner lists are read straight from tables, so due draws are settled before the query.
 * Tickets have no stored id: it is built from player, draw and slot, and checked by building it
 * again. Outcomes of settled draws are cached for a few seconds.
 */
#include "server/live_keno.h"

#include <algorithm>

#include <fmt/format.h>

#include "server/draw_ledger.h"
#include "server/timetable.h"

namespace server {
namespace {

constexpr int kDrawsPerDay = std::chrono::days(1) / protocol::kDrawInterval;
constexpr int kListedWinnersOfDay = 50;
constexpr std::chrono::seconds kOutcomeCacheTime{5};
constexpr size_t kCachedOutcomes = 4;

DrawLedger LedgerOf(const Call& call) { return DrawLedger(call.db, call.settings.drawSource, call.now); }

std::string TicketId(const std::string& player, int drawId, int slot) {
  return fmt::format("{}-{}-{}", player, drawId, slot);
}

// Compares with the id of each possible slot instead of parsing, so only the exact spelling
// passes. For player P and draw 12, "P-12-3" gives slot 3, while "P-12-03" is refused.
int SlotOf(const std::string& ticketId, const std::string& player, int drawId) {
  for (int slot = 0; slot < protocol::kMaxTicketsPerDraw; ++slot) {
    if (ticketId == TicketId(player, drawId, slot)) return slot;
  }
  throw ApiError(PlayFabErrorCode::InvalidParams, "A ticket's id is not one of this player and draw");
}

Ticket ReadTicket(const Fields& entry) {
  Ticket ticket{.bet = entry.Number("bet")};
  // The stake must equal a table entry exactly; nothing is rounded.
  Require(std::ranges::count(protocol::kBetValues, ticket.bet) > 0, "A stake is not in the bet table");
  const Json& numbers = entry.Array("ticketNumbers");
  Require(numbers.size() >= protocol::kMinPicks && numbers.size() <= protocol::kMaxPicks,
          "A ticket needs 2 to 10 numbers");
  for (const Json& number : numbers) {
    // The type is checked first, so a fraction or a text is never converted, and the range is
    // checked before the number is narrowed to int.
    Require(number.is_number_integer() && number >= 1 && number <= protocol::kHighestNumber,
            "A ticket's numbers run from 1 to 80");
    Require(std::ranges::count(ticket.numbers, number.get<int>()) == 0, "A ticket holds a number twice");
    ticket.numbers.push_back(number);
  }
  return ticket;
}

std::map<int, Ticket> ReadTickets(const Call& call, int drawId) {
  // Has to stay a local variable, because the Fields made in the loop point into it.
  const Json list = ParseJson(call.fields.Text("tickets", limits::kValueBytes));
  Require(list.is_array() && list.size() <= protocol::kMaxTicketsPerDraw,
          "tickets must list 30 tickets at most");
  std::map<int, Ticket> tickets;
  for (const Json& element : list) {
    const Fields entry(element);
    const int slot = SlotOf(entry.Text("ticketID"), call.player, drawId);
    // emplace leaves an existing slot alone and reports false, which exposes a repeated id. The
    // whole list is read and checked before EnterTickets enters any of it.
    Require(tickets.emplace(slot, ReadTicket(entry)).second, "A ticket's id appears twice");
  }
  return tickets;
}

Json JackpotValues(const Jackpots& jackpots) {
  return {{"minorJackpot", jackpots[0]}, {"majorJackpot", jackpots[1]}, {"grandJackpot", jackpots[2]}};
}

/// Runs a query for player, name, avatar, win, hits and total.
Json Winners(Database& db, Sql query, const auto&... arguments) {
  Json winners = Json::array();
  for (const auto& [player, name, avatar, win, hits, total] :
       db.Rows<std::string, std::string, std::string, double, int, double>(query, arguments...)) {
    winners.push_back({{"playfabID", player},
                       {"username", name},
                       {"avatar", avatar},
                       {"win", win},
                       {"hits", hits},
                       {"totalWin", total}});
  }
  return winners;
}

// Lists the balls in the order drawn. A ball without winners still gets its round, with an empty
// list.
Json Rounds(Database& db, int drawId, const Balls& balls) {
  Json rounds = Json::array();
  for (int ball = 0; ball < protocol::kBallsPerDraw; ++ball) {
    Json winners = Winners(db,
                           "SELECT player, display_name, avatar, win, hits, total FROM ball_winners "
                           "JOIN players ON id = player WHERE draw = ? AND ball = ? ORDER BY place",
                           drawId, ball);
    rounds.push_back({{"roundNumber", balls[ball]}, {"winners", std::move(winners)}});
  }
  return rounds;
}

JsonText Outcome(int drawId, Json rounds, const Jackpots& jackpots) {
  return Json{
      {"drawID", drawId}, {"roundsList", std::move(rounds)}, {"jackpotValues", JackpotValues(jackpots)}};
}

}  // namespace

JsonText GetDrawsTimetable(const Call& call) {
  const int next = NextDrawId(call.now);
  Json timetable = Json::array();
  // The last id is included, so the list runs from the next draw to the one a full day after it.
  for (int drawId = next; drawId <= next + kDrawsPerDay; ++drawId) {
    timetable.push_back({{"drawID", drawId}, {"timestamp", FormatTime(DrawTime(drawId))}});
  }
  return timetable;
}

// Sending the same tickets again changes nothing: slots entered earlier are only compared, and new
// ones are added. If slots 0 and 1 are entered and 0 to 3 arrive while the draw is open, 2 and 3
// are added.
JsonText EnterTickets(const Call& call) {
  DrawLedger ledger = LedgerOf(call);
  const int drawId = call.fields.Int("drawID");
  const std::map<int, Ticket> tickets = ReadTickets(call, drawId);
  const std::map<int, Ticket> entered = ledger.TicketsOf(call.player, drawId);

  // The next draw is already settled when the clock was set back, and then its numbers are known.
  const bool isOpen = drawId == ledger.NextDraw() && !ledger.IsSettled(drawId);
  // A purchase whose answer was lost is confirmed when it is repeated, even if the draw has begun meanwhile.
  const bool isRepeat = !tickets.empty() && std::ranges::all_of(tickets, [&](const auto& t) {
    // The check for an empty list above matters, since all_of is true for no tickets and would let
    // an empty request pass as a repeat for any draw. One new slot makes the request no repeat, so
    // a closed draw takes no additions.
    return entered.contains(t.first);
  });
  Require(isOpen || isRepeat, "Tickets can only be entered for the next draw");

  for (const auto& [slot, ticket] : tickets) {
    if (entered.contains(slot)) {
      Require(entered.at(slot) == ticket, "An entered ticket can't be changed");
    } else {
      ledger.Enter(call.player, drawId, slot, ticket);
    }
  }
  return Json(true);
}

JsonText GetUserTickets(const Call& call) {
  DrawLedger ledger = LedgerOf(call);
  // The minimum of 1 keeps drawId - 1 below from going under 0.
  const int drawId = call.fields.Int("drawID", 1);
  Json tickets = Json::array();
  for (const auto& [slot, ticket] : ledger.TicketsOf(call.player, drawId)) {
    tickets.push_back({
        {"drawNumber", drawId},
        {"ticketIndex", slot},
        {"numbers", ticket.numbers},
        {"betAmount", ticket.bet},
        {"GetTicketID", TicketId(call.player, drawId, slot)},
    });
  }
  const int lastDraw = ledger.NextDraw() - 1;
  // True for a draw whose time has come and that the ledger covers; only such draws show their
  // numbers.
  const auto hasTakenPlace = [&](int id) { return id <= lastDraw && ledger.Covers(id); };
  const Json numbers = hasTakenPlace(drawId) ? Json(ledger.Settled(drawId).balls) : Json::array();
  // What a draw plays for is what the draw before it left. If the last draw was 100, draw 90 shows
  // the jackpots after 89 and draw 101 those after 100. Draw 105 also shows those after 100,
  // because 104 hasn't taken place.
  const Jackpots atStake = ledger.Settled(hasTakenPlace(drawId - 1) ? drawId - 1 : lastDraw).jackpots;
  return Json{{"tickets", std::move(tickets)},
              {"winningNumbers", numbers},
              {"jackpotValues", JackpotValues(atStake)}};
}

JsonText GetLatestWinners(const Call& call) {
  // Settles first, so that the winners of draws that are due appear in the query below.
  LedgerOf(call).SettleDue();
  return Winners(call.db,
                 "SELECT player, display_name, avatar, win, hits, total FROM day_winners "
                 "JOIN players ON id = player WHERE day = ? ORDER BY win DESC, player LIMIT ?",
                 Time(std::chrono::floor<std::chrono::days>(call.now)), kListedWinnersOfDay);
}

JsonText GetDrawOutcome(const Call& call) {
  DrawLedger ledger = LedgerOf(call);
  const int drawId = call.fields.Int("drawID");
  // A draw still to come has no rounds and shows the current jackpots. This answer skips the
  // cache, as it changes when the draw takes place.
  if (drawId >= ledger.NextDraw())
    return Outcome(drawId, Json::array(), ledger.Settled(ledger.NextDraw() - 1).jackpots);

  OutcomeCache& cache = call.outcomes;
  // Empties the whole cache when it is over 5 s old or too full. The size is checked before an
  // outcome is added, so a fifth can be stored, and the next call then clears them. abs also
  // covers a clock that was set back.
  if (abs(call.now - cache.since) > kOutcomeCacheTime || cache.byDraw.size() > kCachedOutcomes)
    cache = {call.now};
  if (const auto cached = cache.byDraw.find(drawId); cached != cache.byDraw.end()) return cached->second;

  Require(ledger.Covers(drawId), "The draw is older than this server");
  const bool isCommitted = ledger.IsSettled(drawId);  // what this call settles could still be rolled back
  // This may settle the draw only now, so it has to come before Rounds queries the winners.
  const SettledDraw draw = ledger.Settled(drawId);
  JsonText outcome = Outcome(drawId, Rounds(call.db, drawId, draw.balls), draw.jackpots);
  if (isCommitted) cache.byDraw.emplace(drawId, outcome);
  return outcome;
}

// A draw without a row counts as having no tickets.
JsonText GetNumberOfTicketsForDraw(const Call& call) {
  return Json(call.db.Value<int>("SELECT ticket_count FROM draws WHERE id = ?", call.fields.Int("drawID"))
                  .value_or(0));
}

JsonText GetJackpotLeaderboard(const Call& call) {
  LedgerOf(call).SettleDue();
  Json winners = Json::array();
  // At most 100 rows. The minimum of 0 matters because SQLite takes a negative LIMIT as no limit.
  for (const auto& [player, name, avatar, amount, drawId, tier] :
       call.db.Rows<std::string, std::string, std::string, double, int, int>(
           "SELECT player, display_name, avatar, amount, draw, tier FROM jackpot_wins "
           "JOIN players ON id = player ORDER BY draw DESC, tier DESC LIMIT ?",
           std::min(call.fields.Int("numberOfWinners", 0), limits::kPageEntries))) {
    winners.push_back({
        {"playfabID", player},
        {"username", name},
        {"avatar", avatar},
        {"winamount", amount},
        {"windate", FormatTime(DrawTime(drawId))},
        {"jackpottype", tier},
        {"gameMode", "LiveKeno"},
    });
  }
  return winners;
}

}  // namespace server
