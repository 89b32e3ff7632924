/*
 * Drives the debug menu by taps and checks what its choices do to the lobby, the draw and the
 * balance. OpenMenu shows the menu, and Press taps buttons in turn, with a pause after each for
 * the screen to follow. The game tests then play on the Keno screen and compare credits or round
 * counts.
 */
#include "backend/playfab_segments.h"
#include "keno/debug/debug_menu.h"
#include "keno/keno_test.h"
#include "lobby/stamps/stamp_data.h"

namespace {

using enum GameModeType;

class DebugTools : public KenoTest {
 protected:
  void OpenMenu() {
    // Show leaves the locked menu closed, so the tests call InternalShow directly.
    DebugMenu::instance->InternalShow();
    Wait(0.5);
  }

  void Press(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
      Tap(button);
      Wait(0.5);
    }
  }
};

TEST_F(DebugTools, TheMenuIsLockedAndItsSwitchesWorkOutsideAGame) {
  options.scene.clear();
  StartInLobby();
  DebugMenu::Show();
  EXPECT_FALSE(StandardPopup::AnyPopupOpen());

  OpenMenu();
  EXPECT_FALSE(CanTap("debug-specials"));
  Press({"debug-free-games", "debug-stamp-event", "debug-login-day", "debug-segment", "option-3"});
  EXPECT_TRUE(StampData::TwoStampsEventIsActive());
  EXPECT_TRUE(Shows("Current: 1"));
  EXPECT_EQ(PlayFabSegments::CurrentPurchaseSegment(), PurchaseSegment::Whale);
  Press({"debug-missed-bonus"});
  WaitForButton("spin");
}

TEST_F(DebugTools, TheChosenDrawHasTheWantedCatchesAndEggs) {
  Open(Vidirir);
  OpenMenu();
  Press({"debug-draw", "debug-welcome"});
  Back();
  Press({"start", "catches", "option-4", "eggs", "option-3", "random"});
  EXPECT_EQ(stakesTaken, 0);
  Press({"confirm"});
  Settle();
  // The options start at zero: option-4 is three catches, worth 5 on four picks, and option-3 is
  // two eggs, which multiply by 4.
  EXPECT_EQ(Gain(), 5 * 4 - 1);

  StartAutoPlay("auto-10");
  Wait(0.5);
  Press({"confirm"});
  Settle();
  EXPECT_EQ(Gain(), 11 * (5 * 4 - 1));
}

TEST_F(DebugTools, TheChosenDevilsWinFreeGames) {
  Open(TripleTrouble);
  OpenMenu();
  Press({"debug-draw", "debug-specials", "number-3", "option-4"});
  Press({"save"});
  EXPECT_TRUE(Shows("1, 2, 5"));
  Press({"close", "start", "confirm"});  // 1 to 20
  Settle();
  EXPECT_EQ(roundsStarted, 1 + 3);
}

TEST_F(DebugTools, TheSimulatorPlaysRunAfterRunUntilTheCoinsEnd) {
  Prepare();
  GlobalsAccessor::SetCash(6 * kCredit);
  Open(DizovezuzMax);
  BaseGame::simulatorEnabled = true;
  BaseGame::simulatorGames = 2;
  // At 2 credits a round, the balance goes 6 - 2 + 3 * 2 = 10, and five losing rounds then use it
  // up.
  Rig({3});
  Rig({0}, 5);
  StartAutoPlay("auto-100");
  Settle();
  EXPECT_EQ(stakesTaken, 6);
  EXPECT_EQ(BaseGame::simulatorSessions, 3);
  EXPECT_DOUBLE_EQ(BaseGame::simulatorTotalReturn, 6 * kCredit / 400 * 100);
}

}  // namespace
