/*
 * Turns the server's JSON into the game's records, and tickets to be bought into JSON. Each public
 * reader parses the text and passes its parts down through small converters, which check a value
 * before they return it. Required members are fetched with `at`, which throws if they are absent,
 * while optional ones go through Member and end up as empty text or an empty list. A failed check
 * throws out of the whole reader, so a caller never receives a half-filled record.
 */
#include "livekeno/live_keno_wire.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

void Require(bool holds, const char* complaint) {
  // The JSON library throws types of its own for bad syntax, absent members and wrong types, so
  // std::exception is the base that a caller can catch for them all.
  if (!holds) throw std::runtime_error(complaint);
}

/// A missing or null list is an empty one.
template <class Read>
auto ReadList(const Json& list, Read read) {
  // Without this check the loop would also run over an object's values, or take a lone number as a
  // list of one.
  Require(list.is_array() || list.is_null(), "a list is expected");
  std::vector<decltype(read(list))> items;
  for (const Json& item : list) items.push_back(read(item));
  return items;
}

const Json& Member(const Json& object, const char* key) {
  // Static, so that the reference returned for an absent key stays valid after the call. A value
  // that is no object has no keys and gives null too.
  static const Json kMissing;
  return object.contains(key) ? object.at(key) : kMissing;
}

std::string TextOf(const Json& value) { return value.is_null() ? "" : value.get<std::string>(); }

/// Bounded, so that no arithmetic on a draw's id can overflow.
int CountOf(const Json& value) {
  // The type is tested first, so 2.0 is refused although its value is whole. Two values at the
  // upper bound add up to 2,000,000,000, which still fits an int of 32 bits.
  Require(value.is_number_integer() && value >= 0 && value <= 1'000'000'000, "a whole number is expected");
  return value.get<int>();
}

double AmountOf(const Json& value) {
  Require(value.is_number() && value >= 0 && value < 1e30, "an amount is expected");
  return value.get<double>();
}

DateTime TimeOf(const Json& value) {
  return DateTime::TryParse(TextOf(value), DateTime::Zoned::ToUtc).value();
}

bool AreBalls(const std::vector<int>& numbers, std::size_t fewest, std::size_t most) {
  // The set serves twice: 5, 5, 9 leaves two entries for three numbers and is refused, and since
  // it is sorted, its two ends are enough to check the range. The size is tested before the ends
  // are read, which keeps an empty set from being dereferenced as long as `fewest` is at least 1.
  const std::set<int> distinct(numbers.begin(), numbers.end());
  return distinct.size() == numbers.size() && numbers.size() >= fewest && numbers.size() <= most &&
         *distinct.begin() >= 1 && *distinct.rbegin() <= protocol::kHighestNumber;
}

void RequireDrawOrNothing(const std::vector<int>& numbers) {
  // An empty list passes, because a draw that has not taken place has no numbers yet.
  Require(numbers.empty() || AreBalls(numbers, protocol::kBallsPerDraw, protocol::kBallsPerDraw),
          "a draw is 20 distinct numbers of 1 to 80");
}

JackpotValues ReadJackpots(const Json& values) {
  return {AmountOf(values.at("minorJackpot")), AmountOf(values.at("majorJackpot")),
          AmountOf(values.at("grandJackpot"))};
}

LiveKenoWinnerData ReadWinner(const Json& winner) {
  return {TextOf(winner.at("playfabID")),   TextOf(Member(winner, "username")),
          TextOf(Member(winner, "avatar")), AmountOf(winner.at("win")),
          CountOf(winner.at("hits")),       AmountOf(winner.at("totalWin"))};
}

LiveKenoDrawRound ReadRound(const Json& round) {
  return {CountOf(round.at("roundNumber")), ReadList(Member(round, "winners"), ReadWinner)};
}

JackpotWinnerData ReadJackpotWinner(const Json& winner) {
  return {TextOf(winner.at("playfabID")),    TextOf(Member(winner, "username")),
          TextOf(Member(winner, "avatar")),  AmountOf(winner.at("winamount")),
          TimeOf(winner.at("windate")),      static_cast<JackpotType>(CountOf(winner.at("jackpottype"))),
          TextOf(Member(winner, "gameMode"))};
}

}  // namespace

namespace LiveKenoWire {

std::vector<DrawTimestamp> ReadTimetable(std::string_view json) {
  auto timetable = ReadList(Json::parse(json), [](const Json& entry) {
    return DrawTimestamp{CountOf(entry.at("drawID")), TimeOf(entry.at("timestamp"))};
  });
  // Only the times are compared, and two equal ones pass.
  Require(std::ranges::is_sorted(timetable, {}, &DrawTimestamp::timestamp), "the draws are out of order");
  return timetable;
}

LiveKenoDrawOutcome ReadOutcome(std::string_view json) {
  const Json answer = Json::parse(json);
  LiveKenoDrawOutcome outcome{CountOf(answer.at("drawID")),
                              ReadList(Member(answer, "roundsList"), ReadRound)};
  RequireDrawOrNothing(outcome.Numbers());
  // The jackpots are demanded only once there are rounds, so an answer for a draw without any may
  // leave them out.
  if (!outcome.roundsList.empty()) outcome.jackpotValues = ReadJackpots(answer.at("jackpotValues"));
  return outcome;
}

UserTickets ReadUserTickets(std::string_view json) {
  const Json answer = Json::parse(json);
  // Stricter than ReadList: null is refused here, so that only a real empty list can say that
  // there are no tickets.
  Require(answer.at("tickets").is_array(), "a list of tickets is expected");
  // ListFromJson takes text, hence the dump. The winning numbers must be present as a member, but
  // may be null, which reads as an empty list.
  UserTickets user{LiveKenoTicketData::ListFromJson(answer.at("tickets").dump()).value(),
                   ReadList(answer.at("winningNumbers"), CountOf), ReadJackpots(answer.at("jackpotValues"))};
  RequireDrawOrNothing(user.winningNumbers);

  std::set<int> slots;
  for (const LiveKenoTicketData& ticket : user.tickets) {
    // One bad ticket rejects the whole answer. The insertion reports false for a slot that is
    // already taken, so two tickets in slot 2 fail, and the binary search relies on kBetValues
    // being in ascending order.
    Require(ticket.ticketIndex >= 0 && ticket.ticketIndex < protocol::kMaxTicketsPerDraw &&
                slots.insert(ticket.ticketIndex).second && ticket.drawNumber > 0 &&
                AreBalls(ticket.numbers, protocol::kMinPicks, protocol::kMaxPicks) &&
                std::ranges::binary_search(protocol::kBetValues, ticket.betAmount),
            "a ticket is malformed");
  }
  return user;
}

std::vector<LiveKenoWinnerData> ReadWinners(std::string_view json) {
  return ReadList(Json::parse(json), ReadWinner);
}

std::vector<JackpotWinnerData> ReadJackpotWinners(std::string_view json) {
  return ReadList(Json::parse(json), ReadJackpotWinner);
}

std::string WriteTickets(const std::vector<TicketEntry>& tickets) {
  // Created as an array, so that no tickets give "[]" and not "null".
  Json list = Json::array();
  for (const TicketEntry& ticket : tickets) {
    list.push_back({{"ticketID", ticket.ticketID},
                    {"ticketNumbers", ticket.ticketNumbers},
                    {"bet", ticket.bet},
                    {"isDebugTicket", ticket.isDebugTicket}});
  }
  return list.dump();
}

}  // namespace LiveKenoWire
