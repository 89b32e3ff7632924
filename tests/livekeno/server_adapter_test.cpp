// The client of the Live Keno functions: what it sends, how it retries, and that each call is answered.

#include <nlohmann/json.hpp>

#include "backend/azure_server_base.h"
#include "backend/playfab_user_data.h"
#include "foundation/globals_accessor.h"
#include "foundation/qb_time.h"
#include "livekeno/live_keno.h"
#include "livekeno/live_keno_server_adapter.h"
#include "livekeno/live_keno_server_data.h"
#include "platform/frame_clock.h"
#include "standins/backend/provide_backend.h"
#include "support/game_test.h"
#include "support/meddler.h"

namespace {

using testing::ElementsAre;

/// Counts the requests of each function, and can answer those of one with a text of its choosing.
struct FunctionTap : BackendTransport {
  // The function name comes from the request's JSON body. Parsing with exceptions turned off turns
  // a malformed body into a discarded value, which is no object, so such a request is counted
  // under the empty name instead of throwing.
  void Send(BackendCall call, Http::Callback onAnswer) override {
    const nlohmann::json body = nlohmann::json::parse(call.body, nullptr, false);
    const std::string function = body.is_object() ? body.value("FunctionName", "") : "";
    ++requests[function];
    // The check for an empty name matters because `spoiled` is empty by default: without it, a
    // request that names no function would match and have its answer replaced.
    if (function.empty() || function != spoiled) return real->Send(std::move(call), onAnswer);
    // The request still reaches the real transport, so its effects on the server happen; only the
    // body of the response is replaced, and the rest of it is passed on as it came.
    real->Send(std::move(call), [this, onAnswer](HttpResponse response) {
      response.body = nlohmann::json{{"FunctionResult", spoiledAnswer}}.dump();
      onAnswer(response);
    });
  }

  // Set after construction and before the first `Send`, which dereferences it.
  std::unique_ptr<BackendTransport> real;
  std::map<std::string, int> requests;
  std::string spoiled;
  nlohmann::json spoiledAnswer;
};

class ServerAdapterTest : public GameTest {
 protected:
  ServerAdapterTest() {
    Boot();
    // The transports are nested: a request passes the tap, then the meddler, then the real
    // backend. The tap therefore also counts requests that the meddler goes on to hold or fail.
    // `network` and `tap` only borrow; each is taken before its owner is moved or returned.
    ProvideEmbeddedBackend({.country = "US"}, [this](std::unique_ptr<BackendTransport> real) {
      auto meddler = std::make_unique<Meddler>(std::move(real));
      network = meddler.get();
      auto owned = std::make_unique<FunctionTap>();
      owned->real = std::move(meddler);
      tap = owned.get();
      return owned;
    });
  }

  /// A timetable of draws a minute apart, `future` of them still to come.
  static std::vector<DrawTimestamp> Timetable(int future) {
    std::vector<DrawTimestamp> draws;
    // The first two draws are not ahead: i = -2 gives draw 98 a minute ago and i = -1 gives draw
    // 99 at this moment. From i = 0, draw 100 in 60 s, there follow exactly `future` draws to
    // come.
    for (int i = -2; i < future; ++i) draws.push_back({100 + i, QBTime::UtcNow().AddSeconds(60.0 * (i + 1))});
    return draws;
  }

  FunctionTap* tap = nullptr;
  Meddler* network = nullptr;
};

TEST_F(ServerAdapterTest, TheTimetableIsAskedForOnlyWhenTwoHundredDrawsOrFewerLieAhead) {
  // Logging in may already have asked for the timetable, which is why the requests are compared
  // with `before` and not with 0.
  StartInLobby();
  std::vector<bool> answers;
  LiveKenoServerAdapter::OnGetDrawsTimetable.AddListener(this, [&](bool state) { answers.push_back(state); });

  // With 201 draws ahead the call answers true before it returns and sends nothing.
  LiveKenoServerData::drawsTimetable = Timetable(201);
  const int before = tap->requests["GetDrawsTimetable"];
  LiveKenoServerAdapter::GetDrawTimetables();
  EXPECT_THAT(answers, ElementsAre(true)) << "at once";
  EXPECT_EQ(tap->requests["GetDrawsTimetable"], before);

  // At exactly 200 a request goes out, and the second answer has to be waited for. By then the
  // server's timetable has replaced this one, so more than 200 draws lie ahead again.
  LiveKenoServerData::drawsTimetable = Timetable(200);
  LiveKenoServerAdapter::GetDrawTimetables();
  EXPECT_EQ(tap->requests["GetDrawsTimetable"], before + 1);
  WaitUntil([&] { return answers.size() == 2; });
  EXPECT_GT(LiveKenoServerData::FutureDraws().size(), 200u);
}

// There is no `StartInLobby` here, so no login has taken place when the calls are made.
TEST_F(ServerAdapterTest, LoggedOutEachCallGivesUpAtOnceAndTheLeaderboardSaysNothing) {
  std::vector<std::string> heard;
  // The returned listener takes arguments of any kind, so that one helper fits events of different
  // signatures. It copies `what`, a parameter that is gone once `hear` returns, and refers to
  // `heard`, which outlives the calls.
  const auto hear = [&](std::string what) { return [&heard, what](auto&&...) { heard.push_back(what); }; };
  LiveKenoServerAdapter::OnGetDrawsTimetable.AddListener(this,
                                                         [&](bool ok) { heard.push_back(ok ? "+" : "-"); });
  LiveKenoServerAdapter::OnEnterTicketToServer.AddListener(this, hear("entered"));
  LiveKenoServerAdapter::OnGetTodaysWinners.AddListener(this, hear("winners"));
  LiveKenoServerAdapter::OnGetDrawOutcome.AddListener(this, hear("outcome"));
  LiveKenoServerAdapter::OnGetNumberOfTicketsForDraw.AddListener(
      this, [&](int count) { heard.push_back("count " + std::to_string(count)); });
  // This event carries no arguments, so the listener reads the static flag at the moment of the
  // announcement.
  LiveKenoServerAdapter::OnGotServerTicketsBool.AddListener(
      this, [&] { heard.push_back(LiveKenoServerAdapter::GotServerTickets ? "got" : "not got"); });
  LiveKenoServerAdapter::OnGetTicketsFromServer.AddListener(this, [&](const auto& tickets, auto&&...) {
    heard.push_back("tickets " + std::to_string(tickets.size()));
  });
  LiveKenoServerAdapter::OnJackpotLeaderboardReceived.AddListener(this, hear("leaderboard"));

  LiveKenoServerAdapter::GetDrawTimetables();
  LiveKenoServerAdapter::EnterTicketToServer(8, {{"x-8-0", {1, 2}, 100}});
  LiveKenoServerAdapter::GetTodaysWinners();
  LiveKenoServerAdapter::GetDrawOutcome(7);
  LiveKenoServerAdapter::GetNumberOfTicketsForDraw(8);
  LiveKenoServerAdapter::GetTicketsFromServer(7);
  LiveKenoServerAdapter::GetJackpotLeaderboard(50);
  // Nothing waits or runs frames before this check, so the answers must have come inside the
  // calls, in the order of the calls.
  EXPECT_THAT(heard, ElementsAre("-", "entered", "winners", "outcome", "count 0", "got", "tickets 0"));
  // A flag left set would block later requests, since a call made while one is under way is not
  // sent.
  EXPECT_FALSE(LiveKenoServerAdapter::GetJackpotLeaderboard_InProgress);
  // Holds only while nothing has indexed `requests`, because operator[] would insert an entry of
  // 0.
  EXPECT_TRUE(tap->requests.empty());
}

TEST_F(ServerAdapterTest, AnAnswerOfNoUseIsRetriedAndEndsInTheGiveUp) {
  StartInLobby();
  const std::string kCount = "GetNumberOfTicketsForDraw";
  std::vector<int> counts;
  LiveKenoServerAdapter::OnGetNumberOfTicketsForDraw.AddListener(this,
                                                                 [&](int count) { counts.push_back(count); });
  tap->spoiled = kCount;
  // A string where the caller expects a number: the request itself succeeds, but its answer cannot
  // be used.
  tap->spoiledAnswer = "many";
  const int before = tap->requests[kCount];
  LiveKenoServerAdapter::GetNumberOfTicketsForDraw(LiveKenoServerData::GetNextDraw()->drawID);
  Wait(20);
  EXPECT_TRUE(counts.empty());
  // The counter and the requests may differ by one, depending on whether the latest attempt is
  // still under way.
  EXPECT_NEAR(LiveKenoServerAdapter::retryCounterGetNumberOfTicketsForDraw, tap->requests[kCount] - before,
              1);
  WaitUntil([&] { return !counts.empty(); }, 15);
  EXPECT_THAT(counts, ElementsAre(0));
  // The limit includes the first request, so it is the total number sent and not the number of
  // repeats.
  EXPECT_EQ(tap->requests[kCount] - before, AzureServerBase::MaximumRetries);
  EXPECT_EQ(LiveKenoServerAdapter::retryCounterGetNumberOfTicketsForDraw, 0);

  tap->spoiled.clear();
  LiveKenoServerAdapter::GetNumberOfTicketsForDraw(LiveKenoServerData::GetNextDraw()->drawID);
  // The limit of 2 s is short beside the more than 20 s that the giving up took.
  WaitUntil([&] { return counts.size() == 2; }, 2);  // from a counter of 0
}

TEST_F(ServerAdapterTest, TheDrawIsRecordedAsPlayedBeforeTheAcceptanceIsAnnouncedAndNeverOnAGiveUp) {
  StartInLobby();
  const int drawID = LiveKenoServerData::GetNextDraw()->drawID;
  // The entry repeats the numbers and the amount from which its ticket ID is built, so that the
  // two agree.
  const std::vector<TicketEntry> tickets{
      {LiveKenoTicketData{drawID, 0, {1, 2, 3}, 100}.GetTicketID(), {1, 2, 3}, 100}};
  std::vector<bool> answers;
  LiveKenoServerAdapter::OnEnterTicketToServer.AddListener(this, [&](bool accepted) {
    answers.push_back(accepted);
    // The refused attempt has to come first: once a draw has been accepted, its ID stays recorded
    // and the 0 expected here for a give-up would no longer hold.
    EXPECT_EQ(GlobalsAccessor::LatestPlayedDrawID(), accepted ? drawID : 0);
    EXPECT_NE(LiveKeno::hasBoughtTicketsForRoundID, drawID) << "set after the listeners";
  });

  // Failing the calls leads through the retries to a give-up, for which the wait allows 40 s. The
  // fault is cleared before the same tickets are sent again.
  network->failing = "EnterTickets";
  LiveKenoServerAdapter::EnterTicketToServer(drawID, tickets);
  WaitUntil([&] { return !answers.empty(); }, 40);
  network->failing.clear();
  LiveKenoServerAdapter::EnterTicketToServer(drawID, tickets);
  WaitUntil([&] { return answers.size() == 2; });
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_EQ(LiveKeno::hasBoughtTicketsForRoundID, drawID);
}

TEST_F(ServerAdapterTest, ALeaderboardRequestUnderWayIsNotRepeated) {
  StartInLobby();
  // A request from the start of the game may still be under way, and the first call below would
  // then be dropped as a repeat.
  WaitUntil([] { return !LiveKenoServerAdapter::GetJackpotLeaderboard_InProgress; });
  int answers = 0;
  LiveKenoServerAdapter::OnJackpotLeaderboardReceived.AddListener(this, [&](const auto&) { ++answers; });
  // Holding the answer keeps the first request open while the second call is made; otherwise the
  // calls might simply follow one another.
  network->holding = "GetJackpotLeaderboard";
  const int before = tap->requests["GetJackpotLeaderboard"];
  LiveKenoServerAdapter::GetJackpotLeaderboard(50);
  LiveKenoServerAdapter::GetJackpotLeaderboard(50);
  EXPECT_TRUE(LiveKenoServerAdapter::GetJackpotLeaderboard_InProgress);
  network->Release();
  WaitUntil([&] { return answers > 0; });
  // A few more frames give a second answer the chance to show up before the count is checked.
  RunFrames(3);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(tap->requests["GetJackpotLeaderboard"], before + 1);
  EXPECT_FALSE(LiveKenoServerAdapter::GetJackpotLeaderboard_InProgress);
}

TEST_F(ServerAdapterTest, AJackpotWinIsDatedInWholeDaysHoursOrMinutes) {
  // The largest whole unit counts and the rest is dropped: 90 minutes give 1h, and 2 days and 5
  // hours give 2d. Less than a minute is "now", and so is a win dated an hour into the future,
  // which the clocks of server and player may produce.
  const std::pair<double, std::string> cases[] = {
      {90 * 60, "1h ago"}, {59, "now"}, {(2 * 24 + 5) * 3600, "2d ago"}, {-3600, "now"}, {61, "1m ago"}};
  for (const auto& [secondsAgo, text] : cases) {
    const JackpotWinnerData winner{.windate = DateTime::UtcNow().AddSeconds(-secondsAgo)};
    EXPECT_EQ(winner.GetTimeSpanString(), text) << secondsAgo;
  }
  // Each number is followed by an underscore, the last one included.
  EXPECT_EQ((TicketEntry{"p-3-0", {5, 17, 33}, 100}.DebugOutput()), "p-3-0/100/5_17_33_");
}

}  // namespace
