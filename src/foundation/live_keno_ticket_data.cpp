/*
 * Turns tickets into JSON text and back, and builds their identifiers. The ordered JSON type keeps
 * the keys in the order written here. The identifier is derived from the logged-in player and the
 * ticket, so it is written out but not read back.
 */
#include "foundation/live_keno_ticket_data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/playfab_user_data.h"
#include "foundation/number_format.h"

using Json = nlohmann::ordered_json;

std::string LiveKenoTicketData::ListToJson(const std::vector<LiveKenoTicketData>& tickets) {
  Json list = Json::array();
  for (const LiveKenoTicketData& ticket : tickets) {
    list.push_back({{"drawNumber", ticket.drawNumber},
                    {"ticketIndex", ticket.ticketIndex},
                    {"numbers", ticket.numbers},
                    {"betAmount", ticket.betAmount},
                    {"GetTicketID", ticket.GetTicketID()}});
  }
  return list.dump();
}

std::optional<std::vector<LiveKenoTicketData>> LiveKenoTicketData::ListFromJson(std::string_view json) {
  try {
    const Json list = Json::parse(json);
    // An empty array passes and gives an empty list, which callers can tell from the nothing
    // returned for bad text.
    if (!list.is_array()) return std::nullopt;
    std::vector<LiveKenoTicketData> tickets;
    for (const Json& ticket : list) {
      // A missing key takes its default. An entry that is no object, or a value of the wrong type,
      // throws and discards the whole list, so no partial list is returned.
      tickets.push_back({ticket.value("drawNumber", 0), ticket.value("ticketIndex", 0),
                         ticket.value("numbers", std::vector<int>()), ticket.value("betAmount", 0.0)});
    }
    return tickets;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

std::string LiveKenoTicketData::GetTicketID() const {
  const std::string& playerId = PlayFabUserData::PlayFabId;
  return fmt::format("{}-{}-{}", playerId, drawNumber, ticketIndex);
}

// Draw 12, slot 0, a bet of 50 and the numbers 3 and 7 give "12/0/50/3_7_".
std::string LiveKenoTicketData::DebugOutput() const {
  std::string text = fmt::format("{}/{}/{}/", drawNumber, ticketIndex, NumberFormat::General(betAmount));
  for (const int number : numbers) text += fmt::format("{}_", number);
  return text;
}
