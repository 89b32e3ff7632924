/*
 * Plays the lobby's daily rewards from end to end: the bonus wheel with its streak, the welcome
 * coins that may cover it, a spin cut short by a crash, and the login calendar. The tests act as a
 * player would, by tapping named buttons and waiting for the next one to appear, and then compare
 * the balance or the stored settings. Days pass by moving the device's clock or by writing an
 * older date into the settings. Tests that need a past run it first as an earlier session, whose
 * settings the later start finds.
 */
#include "foundation/globals_accessor.h"
#include "foundation/qb_time.h"
#include "lobby/calendar/daily_reward_popup.h"
#include "lobby/lobby_initializer.h"
#include "lobby/scene_registry.h"
#include "lobby/wheel/daily_bonus_wheel_overlay.h"
#include "platform/canvas.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "scenes/lobby/calendar_view.h"
#include "support/game_test.h"

namespace {

class WheelTest : public GameTest {
 protected:
  /// A new player is spared the wheel until their second visit to the lobby.
  void StartAsRegular() {
    StartInLobby();
    LobbyInitializer::userReturnedToLobbyEver = true;
  }

  void OpenFromMenu() {
    Tap("menu");
    WaitForButton("daily-bonus");
    Wait(0.4);
    Tap("daily-bonus");
    Wait(0.6);
  }

  /// The coins of the slice whose label is highest on the screen.
  static double SliceUnderThePointer() {
    const auto& slices = Find<DailyBonusWheelOverlay>().wheelSlices;
    // The pointer is at the top, so the slice under it is the one whose label has the greatest
    // world y, wherever the wheel has turned to.
    const WheelSlice* top = std::ranges::max(
        slices, {}, [](const WheelSlice* slice) { return slice->coinText->Object().WorldPosition().y; });
    // Being topmost is not enough: the slice must rest at 90 degrees to within 0.01, so a wheel
    // that stops between two slices fails here too.
    EXPECT_NEAR(DeltaAngle(top->Object().WorldRotation(), 90), 0, 0.01);
    return top->Coins();
  }
};

TEST_F(WheelTest, PaysTheSliceUnderThePointerAndTheStreakOnceADay) {
  StartAsRegular();
  const std::vector<double> streakBonuses{300, 600, 900, 1'200, 1'500, 1'800, 2'100, 3'000};
  // Each pass is one day of an unbroken streak, so the bonus climbs from 300 on the first day to
  // 3,000 on the eighth.
  for (const double streakBonus : streakBonuses) {
    const double before = GlobalsAccessor::Cash();
    Away(24 * 3600);
    WaitForButton("spin");
    Tap("spin");
    WaitForButton("skip");
    // The first three spins run their full course and the later ones are skipped, so both ways to
    // the claim must pay the same slice that the pointer shows.
    if (streakBonus > 1'000) Tap("skip");
    WaitForButton("claim");
    const double slice = SliceUnderThePointer();
    Tap("claim");
    WaitForButton("continue");
    Tap("continue");
    // Slice and streak bonus are paid together: on the first day a slice of 600, say, must raise
    // the balance by 900.
    EXPECT_EQ(GlobalsAccessor::Cash(), before + slice + streakBonus);
    Wait(1);
  }
  OpenFromMenu();
  EXPECT_TRUE(Shows("Come back tomorrow"));
  EXPECT_FALSE(CanTap("spin"));
}

TEST_F(WheelTest, AWheelOpenBehindTheWelcomeBonusOutlastsTheWelcomeCoins) {
  EarlierSession([&] {
    Start();
    WaitForButton("claim");  // and the player leaves it unclaimed
  });
  Start();
  // The wheel has to be open already while the welcome bonus still covers it. Otherwise the test
  // would not show that closing the coins leaves the wheel usable.
  WaitUntil(&DailyBonusWheelOverlay::IsActive);
  Tap("claim");
  WaitForButton("continue");
  Tap("continue");
  WaitForButton("spin");
  EXPECT_EQ(Get("CASH"), "10000");
}

TEST_F(WheelTest, ASpinIsDueOnceADayAndTheStreakGoesOnFromYesterdayOrOnNewYearsDay) {
  options.now = DateTime(2028, 1, 1, 12);
  StartInLobby();
  // Shifts the device's clock by the distance from the game's present time instead of setting it
  // outright, so any offset between the two clocks is carried along.
  const auto moveTo = [&](DateTime day) { GetDevice().epoch = GetDevice().epoch + (day - QBTime::Now()); };
  // A kept streak shows the stored count plus one, so 4 becomes day 5, while a broken one shows
  // day 1. On New Year's Day an old or unreadable date still keeps the streak; one day later the
  // unreadable date breaks it. After 21 the label stays at "21+".
  struct Case {
    DateTime today;
    const char* lastSpin;
    int streak;
    const char* shownDay;  // none when no spin is due
  };
  // The last spin is compared by its year and its day of the year: one dated in a later year but earlier in
  // it leaves a spin due, and breaks the streak.
  const Case cases[] = {
      {{2028, 1, 1, 12}, "12/31/2027", 4, "5"},     {{2028, 1, 1, 12}, "12/30/2027", 4, "5"},
      {{2028, 1, 1, 12}, "03/01/2027", 4, "5"},     {{2028, 1, 1, 12}, "garbage", 4, "5"},
      {{2028, 1, 1, 12}, "12/31/2027", 21, "21+"},  {{2028, 1, 2, 12}, "12/31/2027", 4, "1"},
      {{2028, 1, 2, 12}, "01/01/2028", 4, "5"},     {{2028, 1, 2, 12}, "garbage", 4, "1"},
      {{2028, 3, 5, 12}, "03/04/2028", 6, "7"},     {{2028, 3, 5, 12}, "03/03/2028", 6, "1"},
      {{2028, 3, 5, 12}, "03/04/2027", 6, "1"},     {{2028, 3, 5, 12}, "01/10/2029", 6, "1"},
      {{2028, 3, 5, 12}, "03/05/2028", 6, nullptr}, {{2028, 3, 5, 12}, "03/06/2028", 6, nullptr},
  };
  for (const auto& [today, lastSpin, streak, shownDay] : cases) {
    SCOPED_TRACE(testing::Message() << today.ToString("MM/dd/yyyy") << " after " << lastSpin);
    moveTo(today);
    // Date and streak are stored before the overlay opens, and the overlay is closed after each
    // case, so that every opening starts from the values of its own case.
    Set("DAILY_REWARD_LASTDAY", lastSpin);
    Set("DAILY_BONUS_STREAK", std::to_string(streak));
    OpenFromMenu();
    EXPECT_EQ(CanTap("spin"), shownDay != nullptr);
    if (shownDay) {
      EXPECT_EQ(Find<DailyBonusWheelOverlay>().streakDayText->GetText(), shownDay);
    }
    Tap("close");
  }
}

TEST_F(WheelTest, ASpinThatTheGameDidNotOutliveIsPaidAtTheNextStart) {
  EarlierSession(
      [&] {
        StartAsRegular();
        Away(24 * 3600);
        WaitForButton("spin");
        Tap("spin");
      },
      Ending::Crash);
  EarlierSession(
      [&] {
        Start();
        WaitForButton("continue");
        // The slice is not known in this session, so the check is a lower bound: the 10,000 of a
        // new player, 300 for the first day of the streak, and at least 600 for the slice.
        EXPECT_GE(GlobalsAccessor::Cash(), 10'000 + 600 + 300);
        Settings::SetString("paid", Get("CASH"));
        RunFrames();
      },
      Ending::Crash);

  Start();
  WaitForScene("Lobby");
  Wait(5);
  EXPECT_TRUE(CanTap("mode-Classic"));
  // The third start must find the spin settled. A balance above the one noted in the second
  // session would mean that it was paid twice.
  EXPECT_EQ(Get("CASH"), Settings::GetString("paid"));
}

TEST_F(WheelTest, TheCalendarPaysEachDayOnceAndStartsOverAfterTheLast) {
  StartInLobby();
  // The popup is put on a canvas of its own and registered there, which gives the static Show
  // below an instance to open.
  SceneManager::ActiveScene()->Instantiate([](SceneObject& root) -> SceneObject& {
    SceneObject& canvas = root.AddChild("Calendar").Add<Canvas>(1).Object();
    return canvas.Add<LobbyInstanceHandler>().Register(BuildDailyRewardPopup(canvas)).Object();
  });
  Set("LOGIN_REWARD_PROGRESS", "29");
  for (const char* balance : {"60000", "61000"}) {
    // Dating the last claim back makes a claim due without moving the clock. The second Show in
    // each pass leaves the date alone, and so must offer nothing to claim.
    Set("LAST_LOGIN_REWARD_CLAIMED", "12/31/2026 23:59:59");
    DailyRewardPopup::Show();
    WaitForButton("claim");
    Wait(0.5);
    Tap("claim");
    WaitForButton("continue");
    Tap("continue");
    DailyRewardPopup::Show();
    Wait(1);
    EXPECT_FALSE(CanTap("claim"));
    EXPECT_EQ(Get("CASH"), balance);
  }
  // Two claims from 29 end at 1 and not at 31. The second one pays 1,000, the reward of the first
  // day again.
  EXPECT_EQ(Get("LOGIN_REWARD_PROGRESS"), "1");
}

}  // namespace
