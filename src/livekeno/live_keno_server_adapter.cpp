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

/// The failures in a row of one operation, and its waiting retry.
struct Retry {
  RoutineHandle waiting;
  int failures = 0;
  bool inFlight = false;
};

struct Call {
  std::string function;
  std::string errorText;
  std::shared_ptr<Retry> retry;
  std::optional<FunctionParameters> parameters;
  /// Reads the answer, throwing when it is of no use, and returns what announces it.
  std::function<Action(const std::string& answer)> read;
  Action giveUp;
};

void Send(const Call& call);

void Fail(const Call& call, const std::string& message) {
  Log::Error(call.errorText + message);
  call.retry->inFlight = false;
  call.retry->waiting.Stop();
  const float delay = Adapter::GetRetryDelayTime(++call.retry->failures);
  call.retry->waiting =
      RoutineHelper::StartGlobalRoutine(LerpHelper::CallAfter(delay, [call] { Send(call); }));
}

void Receive(const Call& call, const std::string& answer) {
  Action announce;
  try {
    announce = call.read(answer);
  } catch (const std::exception& error) {
    return Fail(call, error.what());
  }
  call.retry->failures = 0;
  call.retry->inFlight = false;
  announce();
}

void Send(const Call& call) {
  call.retry->waiting.Stop();
  if (call.retry->failures >= AzureServerBase::MaximumRetries || !HasBackendSession()) {
    call.retry->failures = 0;
    return call.giveUp();
  }
  std::optional<FunctionParameters> parameters = call.parameters;
  if (parameters && parameters->contains("playerID")) parameters->at("playerID") = PlayFabUserData::PlayFabId;
  call.retry->inFlight = true;
  AzureServerBase::CallAzureFunction(
      call.function, [call](const ExecuteFunctionResult& result) { Receive(call, result.FunctionResult); },
      [call](const PlayFabError& error) { Fail(call, error.ErrorMessage); }, std::move(parameters));
}

/// Stands for the id of whoever is logged in when an attempt is sent.
const FunctionParameters::value_type kPlayer{"playerID", ""};

void AnnounceEntered(int drawID) {
  GlobalsAccessor::SetLatestPlayedDrawID(drawID);
  Log::Info("EnterTickets Success");
  Adapter::OnEnterTicketToServer.Invoke(true);
  LiveKeno::hasBoughtTicketsForRoundID = drawID;
  LiveKeno::awaitingServerResponse = false;
  Log::Info("Set has Bought DrawID to: " + std::to_string(drawID));
}

void AnnounceTickets(const LiveKenoWire::UserTickets& user) {
  Adapter::GotServerTicketsFinished();
  Adapter::OnGetTicketsFromServer.Invoke(user.tickets, user.winningNumbers, user.jackpotValues);
}

/// A draw's retry lives as long as a call of it does.
std::shared_ptr<Retry> OutcomeRetry(int drawID) {
  static std::map<int, std::weak_ptr<Retry>> retries;
  std::erase_if(retries, [](const auto& entry) { return entry.second.expired(); });
  std::shared_ptr<Retry> retry = retries[drawID].lock();
  if (!retry) retries[drawID] = retry = std::make_shared<Retry>();
  return retry;
}

}  // namespace

float LiveKenoServerAdapter::GetRetryDelayTime(int retryCount) {
  return std::min(0.5f * static_cast<float>(retryCount), 1.5f);
}

void LiveKenoServerAdapter::GetDrawTimetables() {
  constexpr std::size_t kEnoughDraws = 200;  // ten hours
  static const auto retry = std::make_shared<Retry>();
  if (LiveKenoServerData::FutureDraws().size() > kEnoughDraws) {
    retry->waiting.Stop();
    retry->failures = 0;
    return OnGetDrawsTimetable.Invoke(true);
  }
  Send({.function = "GetDrawsTimetable",
        .errorText = "GetDrawsTimetable Error: ",
        .retry = retry,
        .read = [](const std::string& answer) -> Action {
          LiveKenoServerData::drawsTimetable = LiveKenoWire::ReadTimetable(answer);
          Log::Info("Time table: " + std::to_string(LiveKenoServerData::drawsTimetable.size()));
          return [] { OnGetDrawsTimetable.Invoke(true); };
        },
        .giveUp = [] { OnGetDrawsTimetable.Invoke(false); }});
}

void LiveKenoServerAdapter::EnterTicketToServer(int drawID, const std::vector<TicketEntry>& tickets) {
  static const auto retry = std::make_shared<Retry>();
  Send({.function = "EnterTickets",
        .errorText = "EnterTickets Error: ",
        .retry = retry,
        .parameters =
            FunctionParameters{kPlayer, {"drawID", drawID}, {"tickets", LiveKenoWire::WriteTickets(tickets)}},
        .read = [drawID](const std::string&) -> Action { return [drawID] { AnnounceEntered(drawID); }; },
        .giveUp = [] { OnEnterTicketToServer.Invoke(false); }});
}

void LiveKenoServerAdapter::GetTicketsFromServer(int drawID) {
  static const auto retry = std::make_shared<Retry>();
  Log::Info("GetTicketsFromServer");
  Send({.function = "GetUserTickets",
        .errorText = "GetTicketsFromServer Error: ",
        .retry = retry,
        .parameters = FunctionParameters{kPlayer, {"drawID", drawID}},
        .read = [](const std::string& answer) -> Action {
          Log::Info("GetTicketsFromServer result = " + answer);
          return [user = LiveKenoWire::ReadUserTickets(answer)] { AnnounceTickets(user); };
        },
        .giveUp = [] { AnnounceTickets({}); }});
}

void LiveKenoServerAdapter::FindEnteredTickets(
    int drawID, const std::function<void(std::optional<std::vector<LiveKenoTicketData>>)>& onAnswer) {
  Send({.function = "GetUserTickets",
        .errorText = "GetTicketsFromServer Error: ",
        .retry = std::make_shared<Retry>(),
        .parameters = FunctionParameters{kPlayer, {"drawID", drawID}},
        .read = [onAnswer](const std::string& answer) -> Action {
          return [onAnswer, tickets = LiveKenoWire::ReadUserTickets(answer).tickets] { onAnswer(tickets); };
        },
        .giveUp = [onAnswer] { onAnswer(std::nullopt); }});
}

void LiveKenoServerAdapter::GotServerTicketsFinished() {
  GotServerTickets = true;
  OnGotServerTicketsBool.Invoke();
}

void LiveKenoServerAdapter::GetTodaysWinners() {
  static const auto retry = std::make_shared<Retry>();
  Send({.function = "GetLatestWinners",
        .errorText = "GetTodaysWinners Error: ",
        .retry = retry,
        .read = [](const std::string& answer) -> Action {
          LiveKenoServerData::todaysWinners = LiveKenoWire::ReadWinners(answer);
          return [] { OnGetTodaysWinners.Invoke(true); };
        },
        .giveUp = [] { OnGetTodaysWinners.Invoke(false); }});
}

void LiveKenoServerAdapter::GetDrawOutcome(int drawID) {
  Send({.function = "GetDrawOutcome",
        .errorText = "GetDrawOutcome Error: ",
        .retry = OutcomeRetry(drawID),
        .parameters = FunctionParameters{{"drawID", drawID}},
        .read = [drawID](const std::string& answer) -> Action {
          Log::Info("GetDrawOutcome result = " + answer);
          const LiveKenoDrawOutcome& outcome = LiveKenoServerData::drawOutcome =
              LiveKenoWire::ReadOutcome(answer);
          if (outcome.roundsList.empty() || outcome.drawID != drawID) {
            throw std::runtime_error("Draw not started. Draw ID: " + std::to_string(drawID));
          }
          return [] { OnGetDrawOutcome.Invoke(true); };
        },
        .giveUp = [] { OnGetDrawOutcome.Invoke(false); }});
}

void LiveKenoServerAdapter::GetNumberOfTicketsForDraw(int drawID) {
  static const auto retry = std::make_shared<Retry>();
  Send({.function = "GetNumberOfTicketsForDraw",
        .retry = retry,
        .parameters = FunctionParameters{{"drawID", drawID}},
        .read = [](const std::string& answer) -> Action {
          return [count = StringExtension::Int(answer)] { OnGetNumberOfTicketsForDraw.Invoke(count); };
        },
        .giveUp = [] { OnGetNumberOfTicketsForDraw.Invoke(0); }});
}

void LiveKenoServerAdapter::GetJackpotLeaderboard(int numberOfWinners) {
  static const auto retry = std::make_shared<Retry>();
  if (retry->inFlight || !HasBackendSession()) return;
  Send({.function = "GetJackpotLeaderboard",
        .errorText = "GetJackpotLeaderboard Error: ",
        .retry = retry,
        .parameters = FunctionParameters{{"numberOfWinners", numberOfWinners}},
        .read = [](const std::string& answer) -> Action {
          return [winners = LiveKenoWire::ReadJackpotWinners(answer)] {
            OnJackpotLeaderboardReceived.Invoke({winners});
          };
        },
        .giveUp = [] {}});
}
