/*
 * Plays single rounds on the Keno screen and checks their timing, marks, messages and effect on
 * the balance. Most outcomes are rigged, so that wins can be given as plain numbers. The mode test
 * reads the cells from inside the payout event, since that is the moment by which all balls must
 * be marked.
 */
#include <map>
#include <set>

#include "keno/arranged_win.h"
#include "keno/keno_test.h"
#include "keno/keno_triple_trouble.h"
#include "keno/mark_hit_counter.h"
#include "keno/number_field.h"
#include "keno/number_picker.h"
#include "platform/animator.h"
#include "platform/frame_clock.h"
#include "platform/text.h"

namespace {

using enum GameModeType;

using Round = KenoTest;

TEST_P(KenoModeTest, RevealsInItsRhythmAndMarksEveryBallBeforeThePayout) {
  const GameModeType mode = GetParam();
  Open(mode);
  std::vector<double> drops;
  std::map<std::string_view, int> cells;
  BaseGame::OnDropNumber.AddListener(this, [&] { drops.push_back(FrameClock::Time()); });
  BaseGame::OnRewardWinEarnings.AddListener(this, [&] {
    for (const int number : Game().randomComputerRolls) {
      ++cells[Game().numberFields[number - 1]->animator->CurrentState()];
    }
  });

  for (const int speed : {1, 2, 3}) {
    SCOPED_TRACE(speed);
    GlobalsAccessor::SetGameSpeed(speed);
    drops.clear();
    cells.clear();
    const bool powerMode = mode == Power || mode == FirePower;
    Rig({2, mode == Vidirir || powerMode});
    Tap("start");
    const double begin = FrameClock::Time();
    Settle();

    const double interval = 0.3 / speed;
    ASSERT_EQ(drops.size(), 20);
    // Vidirir holds its first ball back: at speed 1 by 0.5 + 5 * 0.3 = 2 seconds, at speed 3 by 1
    // second.
    EXPECT_NEAR(drops[0] - begin, mode == Vidirir ? 0.5 + 5 * interval : 0, 0.02);
    EXPECT_NEAR(drops[18] - drops[0], 18 * interval, 0.02);
    // Power waits five intervals before its last ball, the one that can multiply the win.
    EXPECT_NEAR(drops[19] - drops[18], (mode == Power ? 5 : 1) * interval, 0.02);
    std::vector<int> caught = Game().randomComputerRolls;
    std::erase_if(caught, [](int number) { return !Game().IsPick(number); });
    const auto* devils = dynamic_cast<KenoTripleTrouble*>(&Game());
    // Among the caught picks, those that are devils, or the one power ball, show the special look
    // instead of the usual one.
    const int specialPicks = devils ? NumberPicker::CountMatches(devils->devilNumbers, caught) : powerMode;
    EXPECT_EQ(cells["PickCatched"], 2 - specialPicks);
    // The egg of Vidirir is no pick, so it gets the special look while both caught picks keep
    // theirs.
    EXPECT_EQ(cells["SpecialCatch"], mode == Vidirir ? 1 : specialPicks);
    EXPECT_EQ(cells["Default"] + cells["Pick"], 0);
    EXPECT_EQ(Find<MarkHitCounter>().hitText->GetText(), "2");
  }
}

TEST_F(Round, IsRefusedWithoutEnoughPicksOrCoins) {
  Prepare();
  GlobalsAccessor::SetCash(kCredit);
  GlobalsAccessor::SetSavedPlayerPicks({1, 2});
  Open(Dizovezuz);
  Tap("start");
  EXPECT_TRUE(Shows("Pick at least 3 Numbers or press Quick Pick"));
  Wait(1.9);
  EXPECT_FALSE(Shows("Pick at least"));
  EXPECT_EQ(GlobalsAccessor::GamesPlayed(), 0);

  Tap("cell-3");
  PlayRound({1, true});  // with the last coins; a scarab without a win brings no free games
  Tap("start");
  EXPECT_TRUE(Shows("Not Enough Coins – Reduce Your Bet or Get More Coins"));
  EXPECT_EQ(GlobalsAccessor::GamesPlayed(), 1);
  EXPECT_EQ(GlobalsAccessor::Cash(), 0);
}

TEST_F(Round, SkipShowsTheWholeWinAtOnce) {
  Open(Vidirir);
  Rig({4, 2});
  Tap("start");
  WaitForButton("skip");
  Wait(0.5);
  Tap("skip");
  // Four catches pay 60 and two eggs multiply by 4. From 4000 credits this leaves 4000 - 1 + 240 =
  // 4239, and at 25 cents each that is the $1,059.75 below.
  EXPECT_TRUE(Shows("WIN 60 X 4"));
  EXPECT_TRUE(Shows("4239 CREDITS"));
  EXPECT_TRUE(CanTap("start"));
  EXPECT_EQ(TimesHeard("win_loop_end"), 1);
  EXPECT_EQ(GlobalsAccessor::BiggestWin(), 240 * kCredit);
  Tap("credits");
  EXPECT_TRUE(Shows("$1,059.75"));
}

TEST_F(Round, ANewPlayerWinsForSureOnceAndFreeGamesDoNotCount) {
  Prepare();
  GlobalsAccessor::SetIsNewPlayer(true);
  Open(TripleTrouble);
  // The limit of 30 ends the loop if the sure win never comes.
  while (GlobalsAccessor::IsNewPlayer() && stakesTaken < 30) {
    // Makes the second paid round bring free games, to see that they leave the counter alone.
    if (stakesTaken == 1) Rig({0, true});
    Tap("start");
    WaitUntil([] { return !Game().IsRevealing(); });
    if (!GlobalsAccessor::IsNewPlayer()) {
      EXPECT_EQ(Game().GetMatchingNumbers(), 3);
    }
    // Read after the paid round's reveal and before its free games, so only the latter could
    // change it.
    const int roundsLeft = GlobalsAccessor::NewPlayerCounter();
    Settle();
    EXPECT_EQ(GlobalsAccessor::NewPlayerCounter(), roundsLeft);
  }
  EXPECT_THAT(stakesTaken, testing::AllOf(testing::Ge(15), testing::Le(20)));

  std::vector<int> picks = {80};
  for (const int catches : {2, 3, 3, 4, 4, 5, 5, 6, 6}) {
    // Adds 1, 2, 3 and so on to the 80, so the list of catches runs from two picks to ten.
    picks.push_back(static_cast<int>(picks.size()));
    const std::vector<int> draw = ArrangedWin::DrawFor(picks);
    EXPECT_EQ(std::set(draw.begin(), draw.end()).size(), 20);
    EXPECT_EQ(NumberPicker::CountMatches(picks, draw), catches);
  }
}

TEST_F(Round, DamagedBetsAndPicksReadAsTheDefaults) {
  Prepare();
  // Both indexes lie outside their lists. The default bet of 2 credits applies, and a round
  // without catches loses exactly that.
  Set("CURR_BET_VALUE_INDEX", "20");
  Set("CURR_BET_AMOUNT_CLEO_MAX_INDEX", "-1");
  Open(DizovezuzMax);
  PlayRound({0});
  EXPECT_EQ(Gain(), -2);

  // A number above 80, a zero, a duplicate, an eleventh pick and a letter each make the whole list
  // count as empty, not just the bad entry.
  for (const char* picks : {"1,2,81", "0,1,2", "5,5,6", "1,2,3,4,5,6,7,8,9,10,11", "1,x"}) {
    Set("SAVED_PLAYER_PICKS", picks);
    SceneManager::LoadScene("Gamescene");
    Wait(0.5);
    EXPECT_THAT(Game().playerPicks, testing::IsEmpty()) << picks;
  }
}

}  // namespace
