/*
 * Plays the profile popup and the settings panel: renaming, choosing an avatar, looking at another
 * player's account, and closing the panel by different routes. Buttons are pressed by name, and
 * results are read from the texts on screen, the stored settings and PlayFabUserData. Swapping
 * PlayFabUserData::PlayFabId for another value makes the game see the test's own account as a
 * stranger's, which gives a second player without a second profile.
 */
#include "backend/playfab_user_data.h"
#include "foundation/standard_popup.h"
#include "lobby/profile/profile_popup.h"
#include "lobby/slide_panel.h"
#include "platform/audio.h"
#include "platform/frame_clock.h"
#include "platform/keyboard.h"
#include "support/game_test.h"

namespace {

class ProfileTest : public GameTest {
 protected:
  // The pause lets what the button opened finish moving before the next tap.
  void Open(std::string_view button) {
    Tap(button);
    Wait(0.6);
  }
  // Fifteen backspaces are enough because a name is cut to fifteen characters.
  void Rename(const std::string& name) {
    Tap("edit-name");
    for (int i = 0; i < 15; ++i) Keyboard::Backspace();
    Type(name);
    Wait(0.2);
  }
};

TEST_F(ProfileTest, ANameIsFilteredCutAndShownLiterally) {
  StartInLobby();
  Open("profile");
  // The tags and letters make 10 characters and the six clovers bring it to 16, so one clover is
  // cut. A clover counts as one character although it takes four bytes, and the tags must appear
  // as typed.
  Rename("<b>Zoë</b>🍀🍀🍀🍀🍀🍀");
  const std::string name = "<b>Zoë</b>🍀🍀🍀🍀🍀";
  EXPECT_THAT(Texts(), testing::Contains(name).Times(2));  // in the profile and on the lobby's plate

  // Spaces and punctuation inside a word do not hide it from the filter, and a web address is
  // refused too. The previous name must then remain in both places.
  for (const char* refused : {"s h-i.t", "win at x.com"}) {
    Rename(refused);
    EXPECT_TRUE(Shows("Invalid username!"));
    Wait(2);
    EXPECT_THAT(Texts(), testing::Contains(name).Times(2));
  }
}

TEST_F(ProfileTest, TheAvatarChosenWhenThePickerClosesReachesTheBackend) {
  EarlierSession([&] {
    StartInLobby();
    Open("profile");
    Open("edit-avatar");
    Drag("avatars", {900, 0});
    Wait(2);
    Tap("avatar-12");
    // Back closes the picker alone and leaves the profile open; closing is what sends the chosen
    // avatar.
    Back();
    EXPECT_TRUE(ProfilePopup::IsActive());
    Wait(1);
    PlayFabUserData::SetAvatarId("3");  // only the backend knows it now
  });
  Start();
  WaitForScene("Lobby");
  EXPECT_EQ(PlayFabUserData::AvatarId(), "12");
}

TEST_F(ProfileTest, AnAnswerAboutOnePlayerIsNeverShownForAnother) {
  StartInLobby();
  const std::string other =
      std::exchange(PlayFabUserData::PlayFabId, "ABC");  // so the account is a stranger's
  ProfilePopup::Show(other);
  // The popup is asked for a second player before the first answer is in. That late answer must
  // not fill the popup, however long the retries go on.
  ProfilePopup::Show("FFFF");  // nobody's, so it fails and is retried
  Wait(10);
  EXPECT_FALSE(Shows("Joined today"));

  SetOnline(false);
  ProfilePopup::Show(other);
  Wait(4);
  SetOnline(true);
  // The request made offline is repeated by itself, so the account appears shortly after the
  // connection returns with no further tap.
  WaitForText("Joined today", 3.1);
  EXPECT_FALSE(CanTap("edit-name"));
}

TEST_F(ProfileTest, AnOldAccountCountsItsDaysAndAnEmptyRecordShowsDashes) {
  StartInLobby();
  Away((1'200 * 24 + 13) * 3600.0);  // own days count from the creation to today's midnight
  Open("profile");
  EXPECT_TRUE(Shows("Joined 1200 days ago"));
  EXPECT_THAT(Texts(), testing::Contains("–").Times(3));
  Tap("close");

  const std::string own = std::exchange(PlayFabUserData::PlayFabId, "ABC");  // seen as a stranger sees it
  ProfilePopup::Show(own);
  // The same account seen as a stranger's writes its days with a thousands separator, unlike the
  // player's own view above.
  WaitForText("Joined 1,200 days ago");
  EXPECT_THAT(Texts(), testing::Contains("–").Times(3));
}

TEST_F(ProfileTest, SettingsTakeEffectAndThePanelClosesEveryWayMoreThanOnce) {
  StartInLobby();
  Open("settings");
  // Speed is pressed twice and ends at 1.
  for (const char* button : {"sound", "performance", "speed", "speed", "player-id", "player-id"})
    Open(button);
  EXPECT_TRUE(Shows("SOUND: OFF"));
  EXPECT_EQ(Audio::CategoryVolume("Sound"), 0);
  EXPECT_EQ(FrameClock::targetFrameRate, 30);
  EXPECT_EQ(Get("GAME_SPEED"), "1");
  EXPECT_EQ(GetDevice().clipboard, PlayFabUserData::PlayFabId);

  // A drag of 100 leaves the panel open, and the 101 below closes it, which pins the threshold
  // from both sides.
  Drag("side-panel", {100, 0});
  Wait(1);
  EXPECT_TRUE(SlidePanel::IsActive);
  const std::vector<Action> ways{[&] {
                                   Drag("side-panel", {101, 0});
                                 },
                                 [&] { Back(); }, [&] { Back(); }, [&] { Tap("close"); },
                                 [&] { Tap("debug"); }};
  // The panel is opened again at the end of each round, so every way starts from an open panel.
  // Back is listed twice to show that it works again after a reopening.
  for (const Action& close : ways) {
    close();
    Wait(1);
    EXPECT_FALSE(SlidePanel::IsActive);
    EXPECT_TRUE(CanTap("mode-Classic"));
    EXPECT_FALSE(StandardPopup::AnyPopupOpen()) << "the developer menu stays shut";
    Open("settings");
  }
}

}  // namespace
