#pragma once

#include "server/call.h"

/// The cloud functions of Live Keno.
namespace server {

JsonText GetDrawsTimetable(const Call& call);
/// Takes the player's whole list for the next draw, or refuses it whole.
JsonText EnterTickets(const Call& call);
/// Its jackpot values are those that the tickets play for: the ones reported with the draw before.
JsonText GetUserTickets(const Call& call);
/// Each player's best win of the day (UTC), the best first.
JsonText GetLatestWinners(const Call& call);
JsonText GetDrawOutcome(const Call& call);
JsonText GetNumberOfTicketsForDraw(const Call& call);
JsonText GetJackpotLeaderboard(const Call& call);

}  // namespace server
