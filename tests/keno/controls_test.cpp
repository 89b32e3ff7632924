/*
 * Drives the board's controls as a player would, by taps, holds, swipes and the back key, and
 * checks what is shown and what is saved. Controls are found by name through the screen reader.
 * Taps and holds come from the shared fixture, while Swipe pushes raw pointer events and lets
 * frames run between them. Several tests repeat a gesture while a round or an auto-play runs, when
 * it must change nothing.
 */
#include "keno/keno_test.h"
#include "keno/paytable_cell.h"
#include "keno/rules_popup.h"
#include "platform/input.h"
#include "platform/text.h"

namespace {

using enum GameModeType;
using testing::ElementsAre;

class KenoControls : public KenoTest {
 protected:
  static Vec2 PlaceOf(std::string_view name) {
    return ScreenReader::Locate(name, ScreenReader::Gesture::Press);
  }

  // Runs frames before each move, so that the game sees the points one after another. The pointer
  // is released at the last point, so the list must not be empty.
  void Swipe(Vec2 from, const std::vector<Vec2>& over) {
    Input::Push({InputEvent::Kind::PointerDown, from});
    for (const Vec2 point : over) {
      RunFrames();
      Input::Push({InputEvent::Kind::PointerMove, point});
    }
    Input::Push({InputEvent::Kind::PointerUp, over.back()});
    RunFrames();
  }
};

TEST_F(KenoControls, TapsAndSwipesMarkUpToTenSpotsBetweenRounds) {
  Open(Classic);
  Tap("erase");
  EXPECT_THAT(Texts(), testing::Contains("MARK SPOTS"));
  Swipe(PlaceOf("cell-1"), {PlaceOf("cell-2"), PlaceOf("cell-3")});
  // The swipe has marked 1, 2 and 3; this tap takes 2 away again.
  Tap("cell-2");
  Swipe({1, 1}, {PlaceOf("cell-20")});  // from beside the board, which must leave taps working
  Tap("cell-30");
  EXPECT_THAT(GlobalsAccessor::SavedPlayerPicks(), ElementsAre(1, 3, 20, 30));

  Tap("start");
  // A round is running, so this swipe must not touch the picks.
  Swipe(PlaceOf("cell-1"), {PlaceOf("cell-2")});
  Settle();
  // Four spots are marked already, so 71 to 76 fill the ten and 77 is refused.
  for (int number = 71; number <= 77; ++number) Tap("cell-" + std::to_string(number));
  EXPECT_TRUE(Shows("Max of 10 Numbers"));
  EXPECT_THAT(GlobalsAccessor::SavedPlayerPicks(), ElementsAre(1, 3, 20, 30, 71, 72, 73, 74, 75, 76));
}

TEST_F(KenoControls, HoldingRepeatsQuickPickAndOpensTheAutoMenu) {
  Open(Classic);
  int quickPicks = 0;
  BaseGame::OnPaytableUpdate.AddListener(this, [&] { ++quickPicks; });
  // One press held for 1.7 seconds picks three times, while a tap picks once.
  Hold("quick-pick", 1.7);
  EXPECT_EQ(quickPicks, 3);
  Tap("quick-pick");
  EXPECT_EQ(quickPicks, 4);

  Hold("start", 0.6);
  Wait(0.5);
  // Classic has no bonus game to play until, so the menu is open but this choice is not on offer.
  EXPECT_FALSE(CanTap("auto-bonus"));
  Tap("auto-back");
  EXPECT_EQ(stakesTaken, 0);
  // Released before the menu opens, so it counts as a tap and starts a round.
  Hold("start", 0.4);
  EXPECT_EQ(stakesTaken, 1);
}

TEST_F(KenoControls, TheHintBlinksAfterFiveIdleSeconds) {
  Open(Classic);
  Tap("cell-1");
  // The waits add up: shown at 5.9 seconds, gone at 6.2, back at 6.6 and gone again at 7.6.
  for (const auto& [seconds, shown] : {std::pair{5.9, true}, {0.3, false}, {0.4, true}, {1.0, false}}) {
    Wait(seconds);
    EXPECT_EQ(Shows("MARK SPOTS, CHANGE BET OR PRESS START"), shown);
  }
  Tap("cell-2");
  EXPECT_TRUE(Shows("PRESS START"));
}

TEST_F(KenoControls, EachKindOfModeKeepsItsOwnBet) {
  Open(DizovezuzMax);
  // The steps wrap around: after 10 comes 2, the lowest bet of this mode.
  for (const int credits : {4, 6, 8, 10, 2, 4}) {
    Tap("bet-1");
    EXPECT_EQ(GlobalsAccessor::BetIncrement(), credits);
  }
  // Power still has its own bet of 1, and going back finds the 4 that was left before.
  for (const auto& [mode, credits] : {std::pair{Power, 1}, {DizovezuzMax, 4}}) {
    GameHandler::activeGameModeType = mode;
    SceneManager::LoadScene("Gamescene");
    Wait(0.5);
    EXPECT_EQ(GlobalsAccessor::BetIncrement(), credits);
  }

  Tap("bet-value");
  Wait(0.5);
  EXPECT_TRUE(CanTap("bet-level-8"));  // the whole balance
  EXPECT_FALSE(CanTap("bet-level-9"));
  Tap("bet-level-3");
  EXPECT_TRUE(Shows("1000 CREDITS"));
  // Rigged to lose, so the cash falls by exactly the stake.
  Rig({0});
  Tap("bet-max");
  Settle();
  EXPECT_EQ(GlobalsAccessor::Cash(), kStartCash - 10 * 100);
}

TEST_F(KenoControls, TheRulesShowTheModeAtTheCurrentBet) {
  Open(Vidirir);
  // One tap raises the bet to 2, which the amounts in the table must follow.
  Tap("bet-1");
  Tap("paytable");
  Wait(0.5);
  EXPECT_TRUE(Shows("PAYTABLE (BET2)"));
  const auto& grid = RulesPopup::instance->paytableItems;
  EXPECT_EQ(grid[1][1]->cellText->GetText(), "2");
  EXPECT_EQ(grid[9][10]->cellText->GetText(), "4000");
  EXPECT_TRUE(grid[9][3]->centerLineSmall->ActiveSelf());
  EXPECT_TRUE(grid[1][3]->centerLineBig->ActiveSelf());
  Tap("tab-rules");
  EXPECT_TRUE(Shows("The rules for Zorudazuzez Ivid are identical to that of Keno Classic, except:"));
  const Text& classicRules = *RulesPopup::instance->secondRuleSetText;
  EXPECT_TRUE(classicRules.Object().ActiveInHierarchy());
  EXPECT_THAT(classicRules.GetText(), testing::StartsWith("<size=140%>KENO CLASSIC</size>\n"));
}

TEST_F(KenoControls, NothingButStopAnswersWhileAutoPlayRuns) {
  Open(Dizovezuz);
  Rig({0}, 3);
  StartAutoPlay("auto-bonus");
  EXPECT_TRUE(Shows("Until Bonus Game"));
  const bool showsCredits = GlobalsAccessor::ShowCreditValue();
  // These may still take a tap, so they are tapped and must have no effect. Those in the second
  // list must not be tappable at all.
  for (const char* control : {"credits", "paytable", "cell-1"}) {
    if (CanTap(control)) Tap(control);
  }
  EXPECT_EQ(GlobalsAccessor::ShowCreditValue(), showsCredits);
  EXPECT_FALSE(Shows("SPOTS MARKED"));
  // The picks the game was opened with, without the 1 just tapped.
  EXPECT_THAT(GlobalsAccessor::SavedPlayerPicks(), ElementsAre(7, 23, 46, 80));
  for (const char* control : {"menu", "settings", "home", "quick-pick", "bet-value", "start"}) {
    EXPECT_FALSE(CanTap(control)) << control;
  }

  Tap("stop");
  EXPECT_TRUE(Shows("Finishing current round"));
  Settle();
  Tap("credits");
  EXPECT_NE(GlobalsAccessor::ShowCreditValue(), showsCredits);
  Tap("paytable");
  EXPECT_TRUE(Shows("SPOTS MARKED"));
}

TEST_F(KenoControls, TheBackKeyLeavesOnlyAnIdleGame) {
  Open(Classic);
  Tap("start");
  // Ignored because a round is running.
  Back();
  Settle();
  Tap("bet-value");
  Back();  // closes the picker
  Back();  // too soon after that
  // Lets the short lock after closing the picker pass. The scene is checked after it, so a late
  // exit would show as well.
  Wait(3);
  EXPECT_EQ(SceneName(), "Gamescene");
  Back();
  WaitForScene("Lobby");
}

}  // namespace
