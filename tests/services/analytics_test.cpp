/*
 * Checks which analytics events reach the journal file, in what order and with which values. The
 * first tests log events directly, before and after the services start, and look at queueing, a
 * failed dependency check and the size limit. The later ones play real Keno rounds through the
 * interface and compare only the journal lines that a round adds. The last follows the count of
 * games up to an interstitial ad.
 */
#include <fmt/format.h>

#include "keno/base_game.h"
#include "keno/cash_logic.h"
#include "keno/game_handler.h"
#include "services/analytics/analytics_handler_adjust.h"
#include "services/analytics/firebase_event_creator.h"
#include "services/services_test.h"
#include "standins/analytics/analytics_journal.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, EarlyEventsWaitInOrderWithTheValuesOfTheirMoment) {
  Set("CASH", "1000");
  GlobalsAccessor::AddCashWithEvent(100, CashEarnedType::DailyBonus);
  // Leaves no event of its own, and the balance logged for the bonus stays 1,000 although the cash
  // has changed since.
  GlobalsAccessor::AddCashWithEvent(1, CashEarnedType::None);
  FirebaseEventCreator::LogEvent("Early", {{"Tickets_Played", 3}});
  EXPECT_THAT(Journal(), IsEmpty());

  // Sends the waiting events first, so the one logged next comes after them.
  StartServices();
  FirebaseEventCreator::LogEvent("Out_of_Coins");
  EXPECT_THAT(
      Journal(),
      ElementsAre(
          R"({"event":"Coin_Economy","parameters":{"Coin_Balance":1000.0,"Coins_Earned_Daily_Bonus":100.0}})",
          R"({"event":"Early","parameters":{"Tickets_Played":3}})",
          R"({"event":"Out_of_Coins","parameters":{}})"));
  EXPECT_THROW(ZOZ::analytics.TrackEvent(""), std::invalid_argument);
}

TEST_F(AnalyticsTest, NothingIsSentAfterAFailedDependencyCheck) {
  struct Broken : AnalyticsJournal {
    using AnalyticsJournal::AnalyticsJournal;
    void CheckAndFixDependencies(std::function<void(std::string)> onAnswer) override {
      onAnswer("UnavailableOther");
    }
  };
  Boot();
  // Must come before StartServices, so that the services start with this failing answer. It writes
  // to the usual file, which an event sent by mistake would reach.
  Services::Provide<AnalyticsService>(std::make_unique<Broken>(options.profile / "analytics.jsonl"));
  StartServices();
  FirebaseEventCreator::LogEvent("Out_of_Coins");
  EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(AnalyticsTest, TheFileStaysBoundedAcrossRestartsAndKeepsTheLatest) {
  Boot();
  const std::filesystem::path file = options.profile / "analytics.jsonl";
  // Each pass opens the file anew, as a restart would. Fifty entries of about 30 bytes make some
  // 1,500, more than two files of 500 can hold, so the oldest must go.
  for (int run = 0; run < 50; ++run) AnalyticsJournal(file, 500).LogEvent(std::to_string(run), {});
  EXPECT_LE(file_size(file), 500);
  EXPECT_LE(file_size(options.profile / "analytics.jsonl.old"), 500);
  EXPECT_EQ(Journal().back(), R"({"event":"49","parameters":{}})");
}

/// The services as a round of video Keno uses them.
class RoundServicesTest : public ServicesTest {
 protected:
  void Enter(const std::string& mode) {
    StartInLobby();
    Tap("mode-" + mode);
    WaitForButton("start");
    // Three cells, hence "Numbers_Selected":"3" in the journal below.
    for (const char* cell : {"cell-7", "cell-17", "cell-27"}) Tap(cell);
  }

  // Returns two frames after the game ends, which gives an ad the time to appear.
  void PlayRound() {
    WaitForButton("start");
    Tap("start");
    WaitUntil([] { return !GameHandler::Game().IsGameActive; });
    RunFrames(2);
  }
};

TEST_F(RoundServicesTest, ARoundLeavesItsEventsInOrder) {
  Enter("Classic");
  // Entering the game logs events as well; the count taken here leaves them out.
  const std::size_t before = Journal().size();
  Tap("start");
  RunFrames(2);
  const std::vector<std::string> journal = Journal();
  EXPECT_THAT(
      std::span(journal).subspan(before),
      ElementsAre(
          fmt::format(
              R"({{"event":"Coin_Economy","parameters":{{"Coin_Balance":10000.0,"Coins_Spent_Gameplay":{:.1f}}}}})",
              CashLogic::Stake()),
          fmt::format(
              R"({{"event":"Games_Played","parameters":{{"Type":"Classic","Bet_Amount":{:.1f},"Bet_Increment":"{}",)"
              R"("Bet_Per_Game":{:.1f},"Numbers_Selected":"3"}}}})",
              CashLogic::GetCurrentBetValue(), GlobalsAccessor::BetIncrement(), CashLogic::Stake()),
          fmt::format(R"({{"token":"{}","parameters":{{"os":"android","deleteUser":"false"}}}})",
                      std::string(AnalyticsHandlerAdjust::GAMES_CLASSIC))));
}

TEST_F(RoundServicesTest, TheMaxModeHasItsOwnCoinNamesAndNoToken) {
  Enter("DizovezuzMax");
  const std::size_t before = Journal().size();
  Tap("start");
  RunFrames(2);
  const std::vector<std::string> journal = Journal();
  // Exactly two entries: a third would be the token that the Classic mode sends.
  EXPECT_THAT(std::span(journal).subspan(before),
              ElementsAre(testing::HasSubstr("Coins_Spent_Cleo_Max"), testing::HasSubstr("DizovezuzMax")));
}

TEST_F(RoundServicesTest, AnInterstitialFollowsTheFirstLostRoundFromTheSixtiethOn) {
  Enter("Classic");
  GlobalsAccessor::SetAppStarts(8);
  GlobalsAccessor::SetGamesSinceLastAd(57);
  // Plays rounds 58, 59 and 60, then goes on while the last round was won. If the 60th wins, the
  // check at the top expects no ad yet and a 61st is played; the first loss ends the loop.
  for (int games = 58; games <= 60 || CashLogic::DidWin; ++games) {
    ASSERT_FALSE(Shows("Simulated advertisement")) << games;
    PlayRound();
  }
  ASSERT_TRUE(Shows("Close in 5"));
  EXPECT_EQ(GlobalsAccessor::GamesSinceLastAd(), 0);
  // Going back must do nothing while the countdown runs.
  Back();
  EXPECT_THAT(Buttons(), IsEmpty()) << "it can't be left before its time is up";

  // The countdown starts at 5, so six seconds are enough for the button.
  WaitForButton("ad-close", 6);
  Tap("ad-close");
  WaitForButton("start", 1);
  EXPECT_TRUE(ZOZ::ads.IsInterstitialAdReady());
}

}  // namespace
