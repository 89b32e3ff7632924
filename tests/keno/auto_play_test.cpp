/*
 * Plays whole auto-play runs and checks their stakes, winnings, sounds and pauses. A test opens a
 * mode, rigs the coming rounds in the order they will be played, starts the run from its menu and
 * waits for a state of the game. Stakes and started rounds are counted apart, because free games
 * start rounds without taking a stake. Both counters add up over a test, so loops either reset
 * them or compare with a running total.
 */
#include "keno/bonus_game_finish_overlay.h"
#include "keno/bonus_game_start_overlay.h"
#include "keno/cash_logic.h"
#include "keno/cash_logic_ui.h"
#include "keno/keno_test.h"
#include "platform/audio.h"
#include "platform/frame_clock.h"

namespace {

using enum GameModeType;

constexpr Outcome kLoss{0};
// Three catches with the flag set. In Dizovezuz this pays 5 and brings twelve free games.
constexpr Outcome kScarabWin{3, true};

class AutoPlay : public KenoTest {
 protected:
  void WaitForPayout() {
    WaitUntil([] { return !Game().IsRevealing(); });
  }

  // Call it once the reveal is over, as WaitForPayout ensures; during a reveal it returns almost
  // zero.
  double SecondsUntilNextRound() {
    const double begin = FrameClock::Time();
    WaitUntil([] { return Game().IsRevealing(); });
    return FrameClock::Time() - begin;
  }
};

TEST_F(AutoPlay, PlaysItsRoundsAndPausesLongerOnlyAfterAWin) {
  Open(Classic);
  Rig({3});
  Rig(kLoss, 9);
  StartAutoPlay("auto-10");
  EXPECT_TRUE(Shows("10 Games Remaining"));
  EXPECT_EQ(GetDevice().sleepTimeout, SleepTimeout::NeverSleep);
  WaitForPayout();
  EXPECT_NEAR(SecondsUntilNextRound(), 2 + 1.5 / 3, 0.05);  // counts up for two seconds first
  WaitForPayout();
  // A loss has nothing to count up, so only the short pause of 0.25 seconds is left, against 2.5
  // after the win.
  EXPECT_NEAR(SecondsUntilNextRound(), 0.75 / 3, 0.03);
  WaitForText("1 Game Remaining");
  Settle();

  // The first round pays 3 and the other nine nothing, against ten stakes of 1.
  EXPECT_EQ(Gain(), 3 - 10);
  EXPECT_EQ(TimesHeard("auto_end"), 1);
  EXPECT_EQ(GetDevice().sleepTimeout, SleepTimeout::SystemSetting);
}

TEST_F(AutoPlay, StopChargesNoFurtherRoundWheneverItIsPressed) {
  Open(Classic);
  struct Moment {
    const char* name;
    Outcome outcome;
    bool afterPayout;
  };
  int runs = 0;
  for (const Moment& moment :
       {Moment{"reveal", kLoss, false}, Moment{"count-up", {4}, true}, Moment{"pause", kLoss, true}}) {
    SCOPED_TRACE(moment.name);
    Rig(moment.outcome);
    StartAutoPlay("auto-25");
    if (moment.afterPayout) WaitForPayout();
    Tap("stop");
    // During the reveal the round has still to finish, so stopping is only announced. After the
    // payout the start button is back at once.
    EXPECT_TRUE(moment.afterPayout ? CanTap("start") : Shows("STOPPING"));
    Wait(10);
    EXPECT_EQ(stakesTaken, ++runs);
    EXPECT_EQ(TimesHeard("auto_end"), runs);
    EXPECT_TRUE(Shows("PRESS START"));
  }
  // Only the four catches pay, 100 in all, and each of the three runs takes one stake.
  EXPECT_EQ(Gain(), 100 - 3);
}

TEST_F(AutoPlay, ResumesAfterFreeGamesWithOneDrawForEachStake) {
  Open(Dizovezuz);
  // The payout's count-up ends at once, within the next reveal, or after it.
  for (const int freeCatches : {0, 2, 4}) {
    SCOPED_TRACE(freeCatches);
    const double before = Gain();
    roundsStarted = stakesTaken = 0;
    Rig(kScarabWin);
    Rig({freeCatches}, 12);
    Rig(kLoss, 9);
    StartAutoPlay("auto-10");
    WaitForText("9 Games Remaining", 200);
    EXPECT_TRUE(CanTap("stop"));
    Wait(1.5);
    EXPECT_TRUE(Shows(std::to_string(static_cast<int>(GlobalsAccessor::Cash() / kCredit)) + " CREDITS"));
    Settle();

    EXPECT_EQ(stakesTaken, 10);
    EXPECT_EQ(roundsStarted, 10 + 12);
    // The paid win of 5, then twelve free games at twice the listed win, less the ten stakes.
    EXPECT_EQ(Gain() - before, 5 + 12 * 2 * ListedWin(Dizovezuz, 4, freeCatches) - 10);
  }
}

TEST_F(AutoPlay, FreeGamesAreStillPlayedAfterAStopAndEndARunUntilThem) {
  Open(Dizovezuz);
  for (const bool stops : {true, false}) {
    SCOPED_TRACE(stops);
    roundsStarted = 0;
    Rig(kLoss);
    Rig(kScarabWin);
    Rig({2}, 12);
    // The second run is not stopped by hand: it ends by itself when the bonus comes.
    StartAutoPlay(stops ? "auto-25" : "auto-bonus");
    WaitUntil([&] { return roundsStarted == 2; });
    if (stops) Tap("stop");
    WaitForPayout();
    // Stop also cuts the count-up short, so wins are still ticking only in the run left alone.
    EXPECT_EQ(CashLogicUI::isTickingWins, !stops);
    Settle();
    Wait(5);
    EXPECT_EQ(roundsStarted, 2 + 12);
  }
  // Each run wins 5, then 12 * 2 = 24 in free games, and pays two stakes: 27, or 54 for both.
  EXPECT_EQ(Gain(), 2 * (5 + 24 - 2));
  EXPECT_EQ(TimesHeard("auto_end"), 2);
}

TEST_F(AutoPlay, FreeGamesHandTheBoardBackAsTheyFoundIt) {
  Open(Dizovezuz);
  double wonAt = 0, lastPlayedAt = 0;
  std::vector<double> toFirstFreeGame, toClosing;
  int buttonsEnabled = 0, autoPlaysEnded = 0;
  CashLogic::OnInitializeBonusGames.AddListener(this, [&] { wonAt = FrameClock::Time(); });
  BonusGameStartOverlay::OnStartAutoGames.AddListener(
      this, [&] { toFirstFreeGame.push_back(FrameClock::Time() - wonAt); });
  BaseGame::OnOutOfBonusGames.AddListener(this, [&] { lastPlayedAt = FrameClock::Time(); });
  BonusGameFinishOverlay::OnPrepareUIBeforeAnim.AddListener(
      this, [&] { toClosing.push_back(FrameClock::Time() - lastPlayedAt); });
  BonusGameFinishOverlay::OnEnableUIButtons.AddListener(this, [&] { ++buttonsEnabled; });
  BonusGameFinishOverlay::OnAutoPlayTillBonusFinished.AddListener(this, [&] { ++autoPlaysEnded; });

  struct Play {
    const char* choice;
    int freeCatches;
    int stakes;
    bool handedBack;  // by the finish overlay, rather than by the auto-play that it resumes
    bool autoEnds;
  };
  for (const Play& play : {Play{"start", 0, 1, true, false}, Play{"start", 2, 1, true, false},
                           Play{"auto-10", 0, 10, false, true}, Play{"auto-bonus", 0, 1, true, true},
                           Play{"auto-bonus", 2, 1, true, true}}) {
    SCOPED_TRACE(testing::Message() << play.choice << " " << play.freeCatches);
    stakesTaken = buttonsEnabled = autoPlaysEnded = 0;
    toFirstFreeGame.clear();
    toClosing.clear();
    // Sounds add up over the whole test, so each play is judged by the difference.
    const int endsHeard = TimesHeard("auto_end");
    Rig(kScarabWin);
    Rig({play.freeCatches}, 12);
    Rig(kLoss, play.stakes - 1);
    // Comparing through a string_view looks at the characters; two plain pointers would be
    // compared by address.
    play.choice == std::string_view("start") ? Tap("start") : StartAutoPlay(play.choice);
    Settle();

    EXPECT_EQ(stakesTaken, play.stakes);
    // The exact size shows that the overlay started the free games once, and guards the access
    // below.
    ASSERT_EQ(toFirstFreeGame.size(), 1);
    EXPECT_NEAR(toFirstFreeGame[0], 4, 0.05);
    ASSERT_EQ(toClosing.size(), 1);
    // Free games without a win close after three seconds, those with one after four.
    EXPECT_NEAR(toClosing[0], play.freeCatches == 0 ? 3 : 4, 0.05);
    EXPECT_EQ(buttonsEnabled, play.handedBack);
    // Fires only where the overlay itself ends an auto-play. A plain start has none to end, and
    // auto-10 goes on with its remaining rounds.
    EXPECT_EQ(autoPlaysEnded, play.handedBack && play.autoEnds);
    EXPECT_EQ(TimesHeard("auto_end") - endsHeard, play.autoEnds);
    EXPECT_TRUE(CanTap("start"));
  }
}

TEST_F(AutoPlay, EndsWithTheCoinsAndNamesOnlyItsOwnRounds) {
  Prepare();
  // Pays for twelve rounds: the first run plays ten, and the second gets through two before the
  // coins are gone.
  GlobalsAccessor::SetCash(12 * kCredit);
  Open(Classic);
  Rig(kLoss, 12);
  for (int run = 0; run < 2; ++run) {
    StartAutoPlay("auto-10");
    Settle();
  }
  Wait(5);
  // The leading space matters: without it, a count of 12 over both runs would match too.
  EXPECT_TRUE(Shows(" 2 Rounds Played. Not Enough Coins"));
  EXPECT_EQ(GlobalsAccessor::Cash(), 0);
  Tap("cell-1");
  EXPECT_FALSE(Shows("Not Enough Coins"));
}

TEST_F(AutoPlay, RefusedForTooFewPicksDoesNotRunLaterAtTheMaximumBet) {
  Open(Classic);
  Tap("erase");
  StartAutoPlay("auto-100");
  EXPECT_TRUE(Shows("Pick at least 2 Numbers"));
  Tap("quick-pick");
  // This starts a round by itself, which is the one stake expected. A second would mean that the
  // refused run had come back to life.
  Tap("bet-max");
  Wait(30);
  EXPECT_EQ(stakesTaken, 1);
}

TEST_F(AutoPlay, NothingIsDebitedWhileARoundRunsOrWaits) {
  Open(Classic);
  Rig(kLoss);
  StartAutoPlay("auto-10");
  // A copy, to show at the end that neither extra call has drawn new numbers.
  const std::vector<int> draw = Game().randomComputerRolls;
  // Called once during the reveal and once in the pause before the next round. Both are counted as
  // double starts and neither takes a stake.
  Game().DoRoll();
  WaitForPayout();
  Game().DoRoll();
  EXPECT_EQ(std::exchange(doubleStarts, 0), 2);
  EXPECT_EQ(Gain(), -1);
  EXPECT_EQ(Game().randomComputerRolls, draw);
}

TEST_F(AutoPlay, ASceneLeftInMidRoundDoesNotLockTheNextGame) {
  Open(Dizovezuz);
  // The moments follow the course of a round: reveal, count-up, bonus won, free game running. Some
  // of this state is static and outlives the scene, so leaving must clear it.
  const std::vector<std::function<bool()>> moments = {
      [] { return Game().IsRevealing(); }, [] { return CashLogicUI::isTickingWins; },
      [] { return BaseGame::IsBonusGame; }, [] { return Game().IsBonusRound; }};
  for (const auto& moment : moments) {
    Rig(kScarabWin);
    StartAutoPlay("auto-25");
    WaitUntil(moment);
    SceneManager::LoadScene("Gamescene");
    Wait(10);
    EXPECT_FALSE(Audio::IsPlaying("win_loop"));
    EXPECT_EQ(GetDevice().sleepTimeout, SleepTimeout::SystemSetting);

    roundsStarted = 0;
    // An ordinary round must start exactly once, with no leftover auto-play or free game joining
    // in.
    PlayRound({2});
    Wait(5);
    EXPECT_EQ(roundsStarted, 1);
  }
}

}  // namespace
