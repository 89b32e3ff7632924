/*
 * Checks how the game keeps up with the draws: fetching and retrying their outcomes, naming the
 * current draw, renewing the timetable, and letting the jackpots climb. A tap between the game and
 * the embedded backend notes the time of each outcome request and can spoil the answers. Some
 * tests bypass it and raise the adapter's events directly, and the last one checks the reading of
 * an outcome on its own.
 */
#include <nlohmann/json.hpp>

#include "backend/playfab_user_data.h"
#include "foundation/globals_accessor.h"
#include "livekeno/jackpot_handler.h"
#include "livekeno/live_keno_handler.h"
#include "livekeno/live_keno_server_adapter.h"
#include "livekeno/live_keno_server_data.h"
#include "livekeno/live_keno_wire.h"
#include "platform/frame_clock.h"
#include "standins/backend/provide_backend.h"
#include "support/game_test.h"

namespace {

/// Records the outcome requests, and lets the test spoil their answers.
struct OutcomeTap : BackendTransport {
  void Send(BackendCall call, Http::Callback onAnswer) override {
    // Other calls pass through untouched.
    if (call.body.find("GetDrawOutcome") == std::string::npos) return real->Send(std::move(call), onAnswer);
    // Read before the call is moved on, which would leave the body unusable.
    const int drawID = nlohmann::json::parse(call.body)["FunctionParameter"]["drawID"];
    requests[drawID].push_back(FrameClock::Time());
    real->Send(std::move(call), [this, drawID, onAnswer](HttpResponse response) {
      // The count is compared when the answer arrives and includes its own request: with 4 spoiled
      // answers the fifth request is the first to succeed. The drawID is text where a number
      // belongs, so the answer can not be read.
      if (requests[drawID].size() <= spoiledAnswers) response.body = R"({"FunctionResult": {"drawID": "?"}})";
      onAnswer(response);
    });
  }

  std::unique_ptr<BackendTransport> real;
  std::map<int, std::vector<double>> requests;
  // Counted for each draw separately.
  std::size_t spoiledAnswers = 0;
};

class DrawClockTest : public GameTest {
 protected:
  DrawClockTest() {
    Boot();
    ProvideEmbeddedBackend({.country = "US"}, [this](std::unique_ptr<BackendTransport> real) {
      auto owned = std::make_unique<OutcomeTap>();
      owned->real = std::move(real);
      // The backend owns the tap; the test keeps a plain pointer to set it up and to read its
      // records.
      tap = owned.get();
      return owned;
    });
    LiveKenoHandler::OnAllDrawRequestsFinished.AddListener(this, [this] { ++finished; });
  }

  OutcomeTap* tap = nullptr;
  int finished = 0;
};

TEST_F(DrawClockTest, TwoFailingDrawsAreEachRetriedUntilCached) {
  // Set before Start, since the first requests go out during it.
  tap->spoiledAnswers = 4;
  Start();
  WaitUntil([&] { return finished > 0; });
  ASSERT_EQ(tap->requests.size(), 2u);
  for (const auto& [drawID, times] : tap->requests) {
    EXPECT_EQ(LiveKenoHandler::drawNumbersSets.at(drawID).size(), 20u);
    std::vector<double> pauses;
    for (std::size_t i = 1; i < times.size(); ++i) pauses.push_back(times[i] - times[i - 1]);
    // Five requests have four pauses between them, growing by half a second up to 1.5.
    EXPECT_THAT(pauses, testing::Pointwise(testing::DoubleNear(0.05), std::vector{0.5, 1.0, 1.5, 1.5}));
  }
}

TEST_F(DrawClockTest, GivesUpAfterTwentyRequestsAndStartsAfreshNextTime) {
  // One more than the limit of 20, so the first request after the fresh start fails too. If the
  // count of attempts were not reset, that failure would be the end of it.
  tap->spoiledAnswers = 21;
  Start();
  Wait(60);
  EXPECT_TRUE(LiveKenoHandler::HasNoRequestsPending());
  EXPECT_EQ(finished, 0);
  for (const auto& [drawID, times] : tap->requests) EXPECT_EQ(times.size(), 20u);

  LiveKenoServerAdapter::GetDrawTimetables();
  WaitUntil([&] { return finished > 0; }, 2);
}

TEST_F(DrawClockTest, NamesTheShownDrawForAMinuteAndRenewsItsTimetableInTime) {
  StartInLobby();
  const DrawTimestamp next = LiveKenoServerData::GetNextDraw().value();
  // Half a second before the minute is over. The limit of 300 seconds covers the wait for the draw
  // and this minute.
  WaitUntil([&] { return DateTime::UtcNow() > next.timestamp.AddSeconds(59.5); }, 300);
  EXPECT_EQ(LiveKenoHandler::GetLatestDrawID(false), next.drawID);
  EXPECT_EQ(LiveKenoHandler::RemainingTime(false), "02:00");
  EXPECT_FALSE(tap->requests.contains(next.drawID));  // nobody here plays it
  // Crosses the minute: with false the coming draw is named, with true still the one that has
  // taken place.
  Wait(1);
  EXPECT_EQ(LiveKenoHandler::GetLatestDrawID(false), next.drawID + 1);
  EXPECT_EQ(LiveKenoHandler::GetLatestDrawID(true), next.drawID);

  // Cuts the timetable down to five entries, so that it runs short and has to be fetched again
  // during the wait.
  LiveKenoServerData::drawsTimetable.resize(5);
  Wait(180);
  EXPECT_GT(LiveKenoServerData::FutureDraws().size(), 400u);
}

TEST_F(DrawClockTest, AJackpotClimbsOnFromWhereItStandsOrStartsAgainWhenWon) {
  StartInLobby();
  const auto report = [](double minor) {
    LiveKenoServerAdapter::OnJackpotDataReceived.Invoke(1, {minor, 1, 1});
  };
  const auto shown = [] { return JackpotHandler::GetCurrentJackpot(JackpotType::Minor); };
  report(100'000);
  // The first climb starts at 97 percent of the reported value.
  EXPECT_NEAR(shown(), 97'000, 1);
  Wait(92.5);
  // A report of 0 must leave the climb as it is.
  report(0);
  report(101'000);
  // Half of the way from 97,000 to 100,000 is done after 92.5 seconds. The new target changes
  // where the climb ends, not where it stands.
  EXPECT_NEAR(shown(), 98'500, 5);
  Wait(186);
  EXPECT_EQ(shown(), 101'000);
  report(20'100);
  // A lower value means that the jackpot was won. It starts again at 20,000, not at 97 percent of
  // the report, which would be 19,497.
  EXPECT_EQ(shown(), 20'000);
}

TEST_F(DrawClockTest, JackpotsAreFirstReportedForTheNewestDrawAndOnlyThePlayedDrawOwesAWin) {
  StartInLobby();
  WaitUntil([&] { return finished > 0; });
  LiveKenoHandler::jackpotValueSets.clear();
  // Together with the emptied sets this makes the next report count as the first.
  LiveKenoServerAdapter::ReceivedJackpots = false;
  GlobalsAccessor::SetLatestPlayedDrawID(1000);
  std::vector<std::pair<int, double>> reports;
  LiveKenoServerAdapter::OnJackpotDataReceived.AddListener(
      this,
      [&](int drawID, const JackpotValues& values) { reports.emplace_back(drawID, values.minorJackpot); });
  const auto arrive = [](int drawID, bool listsPlayer) {
    LiveKenoDrawOutcome outcome{drawID, {}, {drawID * 1.0, 0, 0}};
    for (int ball = 1; ball <= 20; ++ball) outcome.roundsList.push_back({ball, {}});
    if (listsPlayer) outcome.roundsList.back().winners.push_back({.playfabID = PlayFabUserData::PlayFabId});
    // The event carries only success, so the outcome has to be in place before it is raised.
    LiveKenoServerData::drawOutcome = outcome;
    LiveKenoServerAdapter::OnGetDrawOutcome.Invoke(true);
  };

  arrive(1000, false);
  EXPECT_TRUE(reports.empty()) << "one draw is not enough to climb from";
  arrive(999, true);
  EXPECT_FALSE(LiveKenoHandler::hasUnclaimedWinnings) << "a draw the player did not play";
  arrive(1001, false);
  // Draw 999 is missing, as it was older than the newest one known when it arrived.
  EXPECT_THAT(reports, testing::ElementsAre(std::pair(1000, 1000.0), std::pair(1001, 1001.0)));
  // The same draw again, now with the player among the winners of its last ball.
  arrive(1000, true);
  EXPECT_TRUE(LiveKenoHandler::hasUnclaimedWinnings);
  EXPECT_THAT(reports, testing::SizeIs(2)) << "each draw's values are reported once";
}

TEST(LiveKenoWireTest, AnOutcomeIsTwentyDistinctBallsOrNone) {
  const auto outcome = [](int count, int last) {
    nlohmann::json rounds = nlohmann::json::array();
    // Balls 1 to count - 1, and then the last one as given: (20, 80) is 1 to 19 and 80.
    for (int i = 1; i <= count; ++i) rounds.push_back({{"roundNumber", i < count ? i : last}});
    return nlohmann::json{{"drawID", 7},
                          {"roundsList", rounds},
                          {"jackpotValues", {{"minorJackpot", 1}, {"majorJackpot", 2}, {"grandJackpot", 3}}}}
        .dump();
  };
  EXPECT_EQ(LiveKenoWire::ReadOutcome(outcome(20, 80)).Numbers().back(), 80);
  // No balls at all is a valid answer, unlike any other number than twenty.
  EXPECT_TRUE(LiveKenoWire::ReadOutcome(outcome(0, 0)).roundsList.empty());
  // One too few, one too many, ball 1 twice, a ball below 1, one above 80, and broken JSON.
  for (const std::string& bad : {outcome(19, 80), outcome(21, 80), outcome(20, 1), outcome(20, 0),
                                 outcome(20, 81), std::string("[")}) {
    EXPECT_ANY_THROW(LiveKenoWire::ReadOutcome(bad)) << bad;
  }
}

}  // namespace
