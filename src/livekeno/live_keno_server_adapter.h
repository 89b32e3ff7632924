#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "foundation/events.h"
#include "foundation/live_keno_ticket_data.h"
#include "livekeno/live_keno_records.h"

/// Calls the Live Keno functions of the server. Each call is retried within the shared budget and ends in its
/// event, with false or empty values when it gives up, which it does at once while nobody is logged in. An
/// answer that does not parse counts as a failure.
class LiveKenoServerAdapter {
 public:
  static inline EventBool OnGetDrawsTimetable;
  static inline EventBool OnEnterTicketToServer;
  static inline EventBool OnGetTodaysWinners;
  static inline EventBool OnGetDrawOutcome;
  static inline EventInt OnGetNumberOfTicketsForDraw;
  /// The tickets, the draw's numbers, and the jackpots of the draw before, which the tickets play for.
  static inline Event<std::vector<LiveKenoTicketData>, std::vector<int>, JackpotValues>
      OnGetTicketsFromServer;
  static inline Event<> OnGotServerTicketsBool;
  /// Raised by the draw clock, with a draw's id.
  static inline Event<int, JackpotValues> OnJackpotDataReceived;
  /// Not raised on giving up.
  static inline Event<GetJackpotLeaderboardResponse> OnJackpotLeaderboardReceived;

  /// The player's tickets of the last played draw have arrived, or their fetch has given up.
  static inline bool GotServerTickets = false;
  /// The draw clock has reported jackpot values.
  static inline bool ReceivedJackpots = false;

  /// Sends nothing while more than 200 future draws are known.
  static void GetDrawTimetables();
  /// Takes all of the player's tickets for the draw, those entered before included.
  static void EnterTicketToServer(int drawID, const std::vector<TicketEntry>& tickets);
  static void GetTicketsFromServer(int drawID);
  /// The same for one caller, with no event. `onAnswer` gets nothing when the call gives up.
  static void FindEnteredTickets(
      int drawID, const std::function<void(std::optional<std::vector<LiveKenoTicketData>>)>& onAnswer);
  static void GetTodaysWinners();
  /// Each draw is retried by itself, until its balls have come.
  static void GetDrawOutcome(int drawID);
  static void GetNumberOfTicketsForDraw(int drawID);
  static void GetJackpotLeaderboard(int numberOfWinners);

  static void GotServerTicketsFinished();
  /// Seconds to wait after that many failures in a row.
  static float GetRetryDelayTime(int retryCount);
};
