#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/live_keno_ticket_data.h"
#include "livekeno/live_keno_records.h"

/// The JSON of the Live Keno functions. Each reader throws for an answer that the game could not rely on.
namespace LiveKenoWire {

struct UserTickets {
  std::vector<LiveKenoTicketData> tickets;
  std::vector<int> winningNumbers;  ///< Empty until the draw has taken place.
  JackpotValues jackpotValues;      ///< What these tickets play for: those of the draw before theirs.
};

std::vector<DrawTimestamp> ReadTimetable(std::string_view json);
LiveKenoDrawOutcome ReadOutcome(std::string_view json);
UserTickets ReadUserTickets(std::string_view json);
std::vector<LiveKenoWinnerData> ReadWinners(std::string_view json);
std::vector<JackpotWinnerData> ReadJackpotWinners(std::string_view json);

std::string WriteTickets(const std::vector<TicketEntry>& tickets);

}  // namespace LiveKenoWire
