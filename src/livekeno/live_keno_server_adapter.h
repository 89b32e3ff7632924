#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "foundation/events.h"
#include "foundation/live_keno_ticket_data.h"
#include "livekeno/live_keno_records.h"
#include "platform/routine.h"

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

  // Each operation's waiting retry, and its failures in a row since its last success or give-up. Calls of
  // one operation share them, but the outcome of each draw is retried by itself, so that two draws that fail
  // together are both answered.
  static inline RoutineHandle retryGetDrawTimetables;
  static inline int retryCounterGetDrawTimetables = 0;
  static inline RoutineHandle retryEnterTicketToServer;
  static inline int retryCounterEnterTicketToServer = 0;
  static inline RoutineHandle retryGetTodaysWinners;
  static inline int retryCounterGetTodaysWinners = 0;
  static inline std::map<int, RoutineHandle> retryGetDrawOutcome;
  static inline std::map<int, int> retryCounterGetDrawOutcome;
  static inline RoutineHandle retryGetNumberOfTicketsForDraw;
  static inline int retryCounterGetNumberOfTicketsForDraw = 0;
  static inline RoutineHandle retryGetTicketsFromServer;
  static inline int retryCounterGetTicketsFromServer = 0;
  static inline RoutineHandle retryGetJackpotLeaderboard;
  static inline int retryCounterGetJackpotLeaderboard = 0;
  /// A leaderboard request is under way; another is not made meanwhile.
  static inline bool GetJackpotLeaderboard_InProgress = false;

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
  /// The waits of the two operations that take a draw: after `delay`, calls `action` with the draw.
  static Routine RetryGetDrawOutcome(float delay, std::function<void(int)> action, int drawID);
  static Routine RetryGetNumberOfTicketsForDraw(float delay, std::function<void(int)> action, int drawID);
};
