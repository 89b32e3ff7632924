/*
 * Plays the start of the game and the changes between its scenes: the welcome bonus, the reward
 * animations, the way to the lobby, the return after an absence and the switch to live keno. Tests
 * of timing repeat the same steps with a growing number of frames or seconds between them, so that
 * an interruption falls at many stages of a change. The outcome is read from the scene tree, the
 * Loader's flags, the stored values and the texts on screen.
 */
#include "backend/login_handler.h"
#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "lobby/application_initialize_handler.h"
#include "lobby/favorite_game_mode_parser.h"
#include "lobby/got_coins_overlay.h"
#include "lobby/loader.h"
#include "lobby/lobby_initializer.h"
#include "platform/audio.h"
#include "support/game_test.h"

namespace {

using StartTest = GameTest;

TEST_F(StartTest, TheWelcomeBonusWaitsAcrossRestartsAndIsPaidOnce) {
  EarlierSession(
      [&] {
        Start();
        WaitForButton("claim");
      },
      Ending::Crash);
  // The first session ends with the bonus still on offer, so this one has to offer it again. It
  // then crashes right after the claim, which must already be saved.
  EarlierSession(
      [&] {
        Start();
        WaitForButton("claim");
        Tap("claim");
      },
      Ending::Crash);

  Start();  // the version, and the account that the last start signed in to
  EXPECT_TRUE(Shows("v1.0.0 \n" + Get("LAST_USED_PLAYFAB_ID")));
  WaitForText("$100.00");
  EXPECT_FALSE(Shows("WELCOME"));
  // 10,000 hundredths are the $100.00 shown. A bonus paid a second time would make it 20,000.
  EXPECT_EQ(Get("CASH"), "10000");
  EXPECT_EQ(Get("APP_STARTS"), "3");
  EXPECT_EQ(Get("GAME_SPEED"), "2");
}

TEST_F(StartTest, TheContactButtonOpensAMailAboutTheDevice) {
  Start();
  Tap("contact");
  // The pattern allows neither a space nor a plus sign in the details between the rows of dashes,
  // so these have to arrive percent-encoded.
  EXPECT_THAT(
      GetDevice().openedUrls,
      testing::ElementsAre(testing::MatchesRegex(
          R"(mailto:support@[a-z.]+\?subject=Starnolia%20Feedback&body=%0a%0a-{22}%0aDevice%20Info%3a%0a[^ +]+-{22})")));
}

TEST_F(StartTest, EveryRewardAnimationEndsOnTheNewBalanceEvenWhenItInterruptsAnother) {
  StartInLobby();
  for (int type = 0; type < 10; ++type) {
    GotCoinsOverlay::Grant(1, CashEarnedType::None);
    // Lets the first reward run from 0 up to 2.7 seconds before the second one interrupts it.
    Wait(0.3 * type);
    GotCoinsOverlay::Grant(99'999'999, CashEarnedType::None, static_cast<CoinAnimType>(type));
    // Back at this early moment must not close the overlay, while the same press after the
    // animation does.
    Back();
    EXPECT_TRUE(GotCoinsOverlay::IsActive());
    WaitForButton("continue");
    Wait(0.5);
    // Each round adds 1 + 99,999,999 hundredths, exactly $1,000,000, to the $100.00 of the welcome
    // bonus. The tenth round is written out because it needs another digit.
    const std::string balance = type < 9 ? "$" + std::to_string(type + 1) + ",000,100.00" : "$10,000,100.00";
    EXPECT_THAT(Texts(), testing::Contains(balance).Times(2));  // the overlay's box and the lobby's
    Back();
    EXPECT_FALSE(GotCoinsOverlay::IsActive());
  }
}

TEST_F(StartTest, AChangeOfSceneAlwaysEndsWithOneSceneAndCanBeFollowedByAnother) {
  StartInLobby();
  const auto expectOneLobby = [&] {
    Wait(2);
    // A third child would mean that two changes had each left a scene behind.
    EXPECT_EQ(SceneManager::World().Children().size(), 2u);  // beside the persistent objects
    EXPECT_TRUE(CanTap("mode-Classic"));
  };
  for (int frames = 0; frames < 60; frames += 3) {  // asked again at every stage of a change
    Loader::GoTo(Loader::LoadTarget::Lobby);
    RunFrames(frames);
    Loader::GoTo(Loader::LoadTarget::Lobby);
    expectOneLobby();
  }

  Loader::GoTo(Loader::LoadTarget::Lobby);
  SceneManager::LoadScene("Lobby");  // as the start scene does, which takes the cover away
  expectOneLobby();
  SceneManager::LoadScene("Lobby");
  Loader::GoTo(Loader::LoadTarget::Lobby);
  WaitUntil(Loader::IsLoading);
  expectOneLobby();
}

TEST_F(StartTest, TheStartLeavesItsWayToTheLobbyToAChangeOfSceneAlreadyUnderWay) {
  StartInLobby();
  for (int frames = 0; frames < 40; ++frames) {  // the sign-in ends at every stage of the change
    SceneManager::LoadScene("Startscene");
    RunFrames(1);
    Loader::GoTo(Loader::LoadTarget::Lobby);  // as choosing the cloud's save does
    RunFrames(frames);
    // Announces the end of the sign-in by hand, so that it can fall on any chosen frame of the
    // change.
    LoginHandler::OnApplicationFocusHandled.Invoke(0);
    Wait(2);
    // An assertion that stops the test, since the following rounds would start from a broken scene
    // tree.
    ASSERT_EQ(SceneManager::World().Children().size(), 2u) << "after " << frames << " frames";
    EXPECT_EQ(SceneName(), "Lobby");
    EXPECT_FALSE(Loader::IsChanging());
  }
}

TEST_F(StartTest, AReturnWithinTwoMinutesLeavesTheDayToTheServersGiftsAndALaterOneOpensTheWheel) {
  // Two minutes before midnight, so an absence of 120 seconds reaches the next day without
  // exceeding the limit.
  options.now = DateTime(2027, 1, 5, 23, 58, 0);
  StartInLobby();
  LobbyInitializer::userReturnedToLobbyEver = true;
  int grabEvents = 0;
  ApplicationInitializeHandler::OnRemoteActivateGrabEvents.AddListener(this, [&] { ++grabEvents; });

  Away(120);  // into the next day, on which the wheel is due
  Wait(3);
  EXPECT_FALSE(CanTap("spin"));
  EXPECT_EQ(grabEvents, 1);

  Away(120.5);
  WaitForButton("spin");
  // The longer absence opens the wheel and does not ask for the server's gifts again, so the count
  // stays at one.
  EXPECT_EQ(grabEvents, 1);
}

TEST_F(StartTest, GoingToLiveKenoAndBackChangesTheMusicAndTheKindOfScene) {
  const auto expectLobby = [](bool inLobby) {
    EXPECT_TRUE(Audio::IsPlaying(inLobby ? AudioNames::ambient01 : AudioNames::live_music));
    // The other scene's music is checked too, since both playing at once would pass the first
    // check.
    EXPECT_FALSE(Audio::IsPlaying(inLobby ? AudioNames::live_music : AudioNames::ambient01));
    EXPECT_EQ(Loader::isLobbyScene, inLobby);
    EXPECT_EQ(Loader::isGameScene, !inLobby);
  };
  StartInLobby();
  expectLobby(true);
  Tap("mode-LiveKeno");
  WaitForScene("LiveGamescene");
  Wait(2);
  expectLobby(false);
  Back();
  WaitForButton("mode-Classic");
  expectLobby(true);
}

TEST_F(StartTest, DamagedPlayCountsArePaddedAndTheFirstLargestIsTheFavourite) {
  StartInLobby();
  Set("GAMEMODES_PLAYED_LIST", "3,x,5,4,-9");
  FavoriteGameModeParser::ModePlayed(GameModeType::TripleTrouble, 1);
  // The unreadable second entry and the negative fifth become 0, the list is filled up to eight,
  // and the game just played raises the fourth from 4 to 5.
  EXPECT_EQ(Get("GAMEMODES_PLAYED_LIST"), "3,0,5,5,0,0,0,0");
  // The third and fourth modes now tie at 5, and the earlier one wins although the other was
  // played last.
  EXPECT_EQ(FavoriteGameModeParser::FavoriteModeTuple(), std::pair(GameModeType::Dizovezuz, 5));
}

}  // namespace
