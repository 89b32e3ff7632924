/*
 * Sends the Live Keno requests to the server, retries them, and announces the results through
 * events or a callback. Each public method describes its operation as a `Call`. `Send` posts it or
 * gives up, `Receive` reads the answer, and a failure at either stage goes to `RetryLater`, which
 * schedules the same `Call` again. Failure counts and waiting retries are kept per operation, per
 * draw for outcomes, so a new request takes the place of a retry still waiting for the same thing.
 */
#include "livekeno/live_keno_server_adapter.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include "backend/azure_server_base.h"
#include "backend/backend.h"
#include "backend/playfab_user_data.h"
#include "foundation/globals_accessor.h"
#include "foundation/lerp_helper.h"
#include "foundation/routine_helper.h"
#include "foundation/string_extension.h"
#include "livekeno/live_keno.h"
#include "livekeno/live_keno_server_data.h"
#include "livekeno/live_keno_wire.h"
#include "platform/log.h"

namespace {

using Adapter = LiveKenoServerAdapter;

/// The state by which one operation is retried: the adapter's fields for it.
struct Retry {
  // These pointers are written to by callbacks and delayed retries, so what they point at must
  // outlive each copy of the `Call`.
  RoutineHandle* waiting;
  // Failures in a row; back to 0 on success and on giving up.
  int* failures;
  bool* inProgress = nullptr;  ///< Set while a request is under way.
};

// Copied into each callback and scheduled retry, so its functions must capture by value whatever
// they need later.
struct Call {
  std::string function;
  std::string errorText;
  Retry retry;
  std::optional<FunctionParameters> parameters;
  /// Reads the answer, throwing when it is of no use, and returns what announces it.
  std::function<Action(const std::string& answer)> read;
  // Runs in place of the announcement when the attempts are used up or nobody is logged in.
  Action giveUp;
  /// How the two operations that take a draw wait to retry, and their draw.
  Routine (*waitForDraw)(float, std::function<void(int)>, int) = nullptr;
  int drawID = 0;
  /// Keeps the retry state of a call that has its own.
  std::shared_ptr<const void> owner;
};

/// An answer that comes before the server has what was asked for. Its text is logged as it stands.
struct TooEarly : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Send(const Call& call);

void RetryLater(const Call& call) {
  // No request is under way during the pause, so a caller guarded by this flag may start afresh;
  // its `Send` then stops the retry scheduled here.
  if (call.retry.inProgress) *call.retry.inProgress = false;
  call.retry.waiting->Stop();
  // Counted before the delay is worked out, so the first failure waits for 0.5 seconds and not 0.
  const float delay = Adapter::GetRetryDelayTime(++*call.retry.failures);
  *call.retry.waiting = RoutineHelper::StartGlobalRoutine(
      call.waitForDraw ? call.waitForDraw(
                             delay, [call](int) { Send(call); }, call.drawID)
                       : LerpHelper::CallAfter(delay, [call] { Send(call); }));
}

void Fail(const Call& call, const std::string& message) {
  Log::Error(call.errorText + message);
  RetryLater(call);
}

// Reading and announcing are kept apart: an answer that cannot be read is treated like a failed
// request and retried, and listeners hear nothing of it.
void Receive(const Call& call, const std::string& answer) {
  Action announce;
  try {
    announce = call.read(answer);
  } catch (const TooEarly& early) {
    Log::Error(early.what());
    return RetryLater(call);
  } catch (const std::exception& error) {
    return Fail(call, error.what());
  }
  *call.retry.failures = 0;
  // Outside the try block, so that an exception from a listener is not taken for a bad answer and
  // does not send the request again. The count is already 0, should a listener start the same
  // operation anew.
  announce();
}

void Send(const Call& call) {
  // Drops a retry left waiting by an earlier call, or both would be sent.
  call.retry.waiting->Stop();
  // Checked before each attempt, the first included. Without a session `giveUp` therefore runs
  // before `Send` returns, and callers must have their own state in order before they call.
  // Resetting the count gives the next request its full number of attempts.
  if (*call.retry.failures >= AzureServerBase::MaximumRetries || !HasBackendSession()) {
    *call.retry.failures = 0;
    return call.giveUp();
  }
  // The `Call` is kept for further retries, so a copy receives the player's id and is moved into
  // the request.
  std::optional<FunctionParameters> parameters = call.parameters;
  if (parameters && parameters->contains("playerID")) parameters->at("playerID") = PlayFabUserData::PlayFabId;
  if (call.retry.inProgress) *call.retry.inProgress = true;
  AzureServerBase::CallAzureFunction(
      call.function, [call](const ExecuteFunctionResult& result) { Receive(call, result.FunctionResult); },
      [call](const PlayFabError& error) { Fail(call, error.ErrorMessage); }, std::move(parameters));
}

// Takes its arguments by value, since the coroutine resumes after the caller's own have gone.
Routine WaitForDraw(float delay, std::function<void(int)> action, int drawID) {
  co_await Seconds{delay};
  action(drawID);
}

/// Stands for the id of whoever is logged in when an attempt is sent.
const FunctionParameters::value_type kPlayer{"playerID", ""};

void AnnounceEntered(int drawID) {
  // Stored before the event, so listeners already read the new played draw. The two `LiveKeno`
  // fields change only after they have run.
  GlobalsAccessor::SetLatestPlayedDrawID(drawID);
  Log::Info("EnterTickets Success");
  Adapter::OnEnterTicketToServer.Invoke(true);
  LiveKeno::hasBoughtTicketsForRoundID = drawID;
  LiveKeno::awaitingServerResponse = false;
  Log::Info("Set has Bought DrawID to: " + std::to_string(drawID));
}

// Also runs with empty data when the request is given up. Whoever waits for the tickets is
// released either way, but `GotServerTickets` does not tell an answer from a failure.
void AnnounceTickets(const LiveKenoWire::UserTickets& user) {
  Adapter::GotServerTicketsFinished();
  Adapter::OnGetTicketsFromServer.Invoke(user.tickets, user.winningNumbers, user.jackpotValues);
}

}  // namespace

// One, two and three failures wait 0.5, 1 and 1.5 seconds; after that it stays at 1.5.
float LiveKenoServerAdapter::GetRetryDelayTime(int retryCount) {
  return std::min(0.5f * static_cast<float>(retryCount), 1.5f);
}

Routine LiveKenoServerAdapter::RetryGetDrawOutcome(float delay, std::function<void(int)> action, int drawID) {
  return WaitForDraw(delay, std::move(action), drawID);
}

Routine LiveKenoServerAdapter::RetryGetNumberOfTicketsForDraw(float delay, std::function<void(int)> action,
                                                              int drawID) {
  return WaitForDraw(delay, std::move(action), drawID);
}

void LiveKenoServerAdapter::GetDrawTimetables() {
  constexpr std::size_t kEnoughDraws = 200;  // ten hours
  // Enough draws are left, so success is announced without a request, before this method returns.
  // A waiting retry is no longer needed and is stopped.
  if (LiveKenoServerData::FutureDraws().size() > kEnoughDraws) {
    retryGetDrawTimetables.Stop();
    retryCounterGetDrawTimetables = 0;
    return OnGetDrawsTimetable.Invoke(true);
  }
  Send({.function = "GetDrawsTimetable",
        .errorText = "GetDrawsTimetable Error: ",
        .retry = {&retryGetDrawTimetables, &retryCounterGetDrawTimetables},
        .read = [](const std::string& answer) -> Action {
          // Stored before the announcement, whose listeners read it from there. If reading throws,
          // the assignment does not happen and the old timetable stays in use.
          LiveKenoServerData::drawsTimetable = LiveKenoWire::ReadTimetable(answer);
          Log::Info("Time table: " + std::to_string(LiveKenoServerData::drawsTimetable.size()));
          return [] { OnGetDrawsTimetable.Invoke(true); };
        },
        .giveUp = [] { OnGetDrawsTimetable.Invoke(false); }});
}

void LiveKenoServerAdapter::EnterTicketToServer(int drawID, const std::vector<TicketEntry>& tickets) {
  // The tickets are written out once, so each retry sends the same ones. The text of the answer is
  // not looked at: a call that succeeds counts as entered.
  Send({.function = "EnterTickets",
        .errorText = "EnterTickets Error: ",
        .retry = {&retryEnterTicketToServer, &retryCounterEnterTicketToServer},
        .parameters =
            FunctionParameters{kPlayer, {"drawID", drawID}, {"tickets", LiveKenoWire::WriteTickets(tickets)}},
        .read = [drawID](const std::string&) -> Action { return [drawID] { AnnounceEntered(drawID); }; },
        .giveUp = [] { OnEnterTicketToServer.Invoke(false); }});
}

void LiveKenoServerAdapter::GetTicketsFromServer(int drawID) {
  Log::Info("GetTicketsFromServer");
  Send({.function = "GetUserTickets",
        .errorText = "GetTicketsFromServer Error: ",
        .retry = {&retryGetTicketsFromServer, &retryCounterGetTicketsFromServer},
        .parameters = FunctionParameters{kPlayer, {"drawID", drawID}},
        .read = [](const std::string& answer) -> Action {
          Log::Info("GetTicketsFromServer result = " + answer);
          // Read in the capture, and so while `read` is still running, where an exception leads to
          // a retry. Inside the returned function it would escape.
          return [user = LiveKenoWire::ReadUserTickets(answer)] { AnnounceTickets(user); };
        },
        .giveUp = [] { AnnounceTickets({}); }});
}

// Asks the same server function as `GetTicketsFromServer`, but touches neither its retry state nor
// its events, so the two can run side by side. `onAnswer` gets an empty list when the server
// answered without tickets, and `nullopt` when no usable answer came; callers must keep these
// apart.
void LiveKenoServerAdapter::FindEnteredTickets(
    int drawID, const std::function<void(std::optional<std::vector<LiveKenoTicketData>>)>& onAnswer) {
  // Each retry and callback holds a share of this through `owner`, so it lasts as long as they do.
  const auto own = std::make_shared<std::pair<RoutineHandle, int>>();
  Send({.function = "GetUserTickets",
        .errorText = "GetTicketsFromServer Error: ",
        .retry = {&own->first, &own->second},
        .parameters = FunctionParameters{kPlayer, {"drawID", drawID}},
        .read = [onAnswer](const std::string& answer) -> Action {
          return [onAnswer, tickets = LiveKenoWire::ReadUserTickets(answer).tickets] { onAnswer(tickets); };
        },
        .giveUp = [onAnswer] { onAnswer(std::nullopt); },
        .owner = own});
}

void LiveKenoServerAdapter::GotServerTicketsFinished() {
  GotServerTickets = true;
  OnGotServerTicketsBool.Invoke();
}

void LiveKenoServerAdapter::GetTodaysWinners() {
  Send({.function = "GetLatestWinners",
        .errorText = "GetTodaysWinners Error: ",
        .retry = {&retryGetTodaysWinners, &retryCounterGetTodaysWinners},
        .read = [](const std::string& answer) -> Action {
          LiveKenoServerData::todaysWinners = LiveKenoWire::ReadWinners(answer);
          return [] { OnGetTodaysWinners.Invoke(true); };
        },
        .giveUp = [] { OnGetTodaysWinners.Invoke(false); }});
}

// The retry state is kept per draw because the handler asks for two draws in a row. With a shared
// one, the second request would stop the retry of the first.
void LiveKenoServerAdapter::GetDrawOutcome(int drawID) {
  Send({.function = "GetDrawOutcome",
        .errorText = "GetDrawOutcome Error: ",
        // Never dropped, so that the state outlives every call of its draw.
        .retry = {&retryGetDrawOutcome[drawID], &retryCounterGetDrawOutcome[drawID]},
        .parameters = FunctionParameters{{"drawID", drawID}},
        .read = [drawID](const std::string& answer) -> Action {
          Log::Info("GetDrawOutcome result = " + answer);
          // Overwritten by each answer, and before the checks below, so it can hold an outcome
          // that is then rejected. Listeners should read it during the event that reports success,
          // and copy what they keep.
          const LiveKenoDrawOutcome& outcome = LiveKenoServerData::drawOutcome =
              LiveKenoWire::ReadOutcome(answer);
          if (outcome.drawID != drawID) {
            throw std::runtime_error("the answer is of draw " + std::to_string(outcome.drawID));
          }
          // Also what lets listeners rely on at least one round. A draw without rounds counts as a
          // failure, so the wait for it ends after the usual number of attempts.
          if (outcome.roundsList.empty()) {
            throw TooEarly("GetDrawOutcome Error: Draw not started. Draw ID: " + std::to_string(drawID));
          }
          return [] { OnGetDrawOutcome.Invoke(true); };
        },
        .giveUp = [] { OnGetDrawOutcome.Invoke(false); },
        .waitForDraw = &RetryGetDrawOutcome,
        .drawID = drawID});
}

void LiveKenoServerAdapter::GetNumberOfTicketsForDraw(int drawID) {
  // Giving up is announced as 0, which listeners cannot tell from a draw without tickets.
  Send({.function = "GetNumberOfTicketsForDraw",
        .retry = {&retryGetNumberOfTicketsForDraw, &retryCounterGetNumberOfTicketsForDraw},
        .parameters = FunctionParameters{{"drawID", drawID}},
        .read = [](const std::string& answer) -> Action {
          return [count = StringExtension::Int(answer)] { OnGetNumberOfTicketsForDraw.Invoke(count); };
        },
        .giveUp = [] { OnGetNumberOfTicketsForDraw.Invoke(0); },
        .waitForDraw = &RetryGetNumberOfTicketsForDraw,
        .drawID = drawID});
}

void LiveKenoServerAdapter::GetJackpotLeaderboard(int numberOfWinners) {
  // One request at a time. No event reports a failure here: giving up only clears the flag.
  if (GetJackpotLeaderboard_InProgress || !HasBackendSession()) return;
  Send({.function = "GetJackpotLeaderboard",
        .errorText = "GetJackpotLeaderboard Error: ",
        .retry = {&retryGetJackpotLeaderboard, &retryCounterGetJackpotLeaderboard,
                  &GetJackpotLeaderboard_InProgress},
        .parameters = FunctionParameters{{"numberOfWinners", numberOfWinners}},
        .read = [](const std::string& answer) -> Action {
          return [winners = LiveKenoWire::ReadJackpotWinners(answer)] {
            OnJackpotLeaderboardReceived.Invoke({winners});
            // `Receive` does not clear the flag on success, so it is done here, after the
            // listeners; one that asks again from within the event is turned away.
            GetJackpotLeaderboard_InProgress = false;
          };
        },
        .giveUp = [] { GetJackpotLeaderboard_InProgress = false; }});
}
