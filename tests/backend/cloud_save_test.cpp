/*
 * Plays the real game against a server that lives in the same process and checks how the local
 * settings and the cloud save are brought into line. Wins and settings changes start uploads,
 * while starts, returns to the app and direct calls start downloads, and the conflict rule decides
 * between the two saves or hands the choice to the player. The tests share the fixture's request
 * counters and its sets of endpoints that fail or stay silent. Counters are cleared only after the
 * start-up traffic, and a block run as an earlier session leaves its settings and cloud data to
 * the next one.
 */
#include "backend/account_test.h"
#include "backend/backend.h"
#include "backend/playfab_data_sync.h"
#include "backend/playfab_merge_ui.h"
#include "backend/playfab_user_data.h"
#include "foundation/qb_time.h"
#include "keno/base_game.h"
#include "platform/settings.h"
#include "server/core.h"

namespace {

using CloudSaveTest = EmbeddedAccountTest;

TEST_F(CloudSaveTest, TheConflictRule) {
  using enum ConflictResult;
  Boot();
  GlobalsAccessor::SetUsingEncryption(true);
  const DateTime saved(2027, 1, 5, 12);
  GlobalsAccessor::SetLastTimeUploaded(saved);
  const std::string own = GetDevice().info.uniqueIdentifier;
  const auto at = [&](int seconds) { return saved.AddSeconds(seconds).ToString(); };
  // Versions are compared first, then the device, then the time. A save from another device with a
  // higher version is taken if it is not older than the last upload. One that is 61 seconds older
  // is still ignored, and from 62 seconds on the player has to choose. With no local version, even
  // the device's own older save is taken.
  const struct {
    int local;
    std::uint32_t cloud;
    std::string device, time;
    ConflictResult expected;
  } cases[] = {
      {0, 0, "", "", Ignore},           {0, 5, own, at(-999), UseCloud},
      {5, 5, "other", at(999), Ignore}, {5, 7, own, at(999), Ignore},
      {7, 5, "other", at(999), Ignore}, {5, 7, "other", at(0), UseCloud},
      {5, 7, "other", at(-61), Ignore}, {5, 7, "other", at(-62), Conflict},
      {5, 7, "other", "soon", Ignore},  {5, 3'000'000'000, "other", at(1), UseCloud},
  };
  // The last row has a version above the signed 32-bit range. Squeezed into an int it would turn
  // negative and look older than 5, so the comparison has to keep it unsigned or wider.
  for (const auto& [local, cloud, device, time, expected] : cases) {
    Settings::SetInt("LOCAL_SAVEFILE_ID", local);
    EXPECT_EQ(PlayFabConflictDetection::CheckForConflict(
                  {{{"DeviceId", {device}}, {"LAST_TIME_SAVED", {time}}}, cloud}),
              expected)
        << local << " " << cloud << " " << device << " " << time;
  }
}

TEST_F(CloudSaveTest, WinsWithinTheDelayAreSentOnceWhenItEndsOrWhenTheAppIsLeft) {
  Connect();
  StartInLobby();
  PlayFabDataSync::UploadPlayerPrefKeys(true);
  // The forced upload has to be gone before the counters are cleared, or it would be counted with
  // the wins.
  RunFrames(3);
  sent.clear();
  // A win every second must not restart the delay, otherwise steady play would put off the upload
  // for as long as it lasts.
  for (int second = 0; second < 29; ++second) {
    Win(1);
    Wait(1);
  }
  EXPECT_EQ(sent["UpdateUserData"], 0);
  Wait(120);
  EXPECT_EQ(sent["UpdateUserData"], 1);
  EXPECT_EQ(sent["UpdatePlayerStatistics"], 1);
  // The 10,000 coins of the start plus 29 wins of one coin, all carried by a single upload.
  EXPECT_EQ(InCloud("CASH"), "10029");

  Win(1);
  Set("GAMES_PLAYED", "77");  // written after the coins, in the same frame
  EXPECT_EQ(InCloud("GAMES_PLAYED"), "77");
  Win(1);
  unreachable = {"GetUserData"};  // so that only the leaving can have sent it
  Away(5);
  unreachable.clear();
  EXPECT_EQ(InCloud("CASH"), "10031");
}

TEST_F(CloudSaveTest, LeavingInTheFrameOfACoinWriteSendsItOnce) {
  Connect();
  StartInLobby();
  // Lets an upload still pending from the start go out first, so that the count below belongs to
  // the win alone.
  Wait(PlayFabDataSync::uploadDelay);
  sent.clear();
  Win(1);
  Away(5);
  // Gives a second upload, from the delayed write or from the return, the time to show up in the
  // count.
  Wait(1);
  EXPECT_EQ(sent["UpdateUserData"], 1);
  EXPECT_EQ(InCloud("CASH"), "10001");
}

TEST_F(CloudSaveTest, ACrashAndALostAnswerCostNothing) {
  EarlierSession(
      [&] {
        Connect();
        // With the answer withheld, the client cannot know whether its save arrived. The next
        // start has to end at 10,000 + 500 on both sides, whichever state the crash left behind.
        unanswered = {"UpdateUserData"};
        StartInLobby();
        Win(500);
        RunFrames();
      },
      Ending::Crash);
  Connect();
  StartAgain();
  EXPECT_EQ(Get("CASH"), "10500");
  EXPECT_EQ(InCloud("CASH"), "10500");
}

TEST_F(CloudSaveTest, AFreshProfileThatCannotDownloadNeverOverwritesTheCloud) {
  EarlierSession([&] {
    Connect();
    StartInLobby();
    // Together with the 10,000 of the start this makes 1,000,000 coins, shown as $10,000.00
    // because 100 coins are one dollar.
    Win(990'000);
  });
  LoseSettingsFile();

  Connect();
  unreachable = {"GetUserData"};
  StartInLobby();
  Tap("mode-Classic");
  Wait(10);
  // Even an upload asked for directly has to be held back until a download has succeeded, because
  // this profile's small balance would replace the million in the cloud.
  PlayFabDataSync::UploadPlayerPrefKeys(true);
  Wait(60);
  EXPECT_EQ(SceneName(), "Gamescene");
  EXPECT_EQ(sent["UpdateUserData"], 0);

  unreachable.clear();
  WaitForText("$10,000.00");
  // The game was in a round's scene, so the lobby button shows that taking the cloud save led back
  // to the lobby.
  WaitForButton("mode-Classic");
  EXPECT_EQ(Get("CASH"), "1000000");
  EXPECT_EQ(InCloud("CASH"), "1000000");
}

TEST_F(CloudSaveTest, AnUnreadableCloudSaveFailsTheDownloadAndTouchesNothing) {
  Connect();
  StartInLobby();
  for (const char* key : {"SaveData", "DeviceList"}) {
    // The save is newer and from another device, so it would be taken if it could be read. The
    // unchanged balance is then due to the broken text alone.
    SaveElsewhere("1", QBTime::Now().AddHours(1));
    // The JSON stops after a complete CASH entry. A reader that applied values while parsing would
    // already have set the balance to 1.
    Services::Get<server::Core>().SetUserData(PlayFabUserData::PlayFabId, key, R"({"CASH":"1",)");
    bool failed = false;
    PlayFabDataSync::DownloadPlayerPrefKeys({.onFailure = [&](const PlayFabError&) { failed = true; }},
                                            false);
    RunFrames(3);
    EXPECT_TRUE(failed) << key;
    EXPECT_EQ(Get("CASH"), "10000");
  }
}

TEST_F(CloudSaveTest, EqualSavesWithQuotesAreNoConflictAndOddCloudValuesAreSkipped) {
  Connect();
  StartInLobby();
  // A list entry and a text with quotes and a backslash both need escaping inside the saved JSON.
  // If the round trip changed one character, the equal saves would count as different.
  GlobalsAccessor::SetRecentLiveKenoTickets({LiveKenoTicketData{}});
  Set("GDPR", R"(a "quoted" \ text)");
  PlayFabDataSync::UploadPlayerPrefKeys(true);
  RunFrames(3);
  bool succeeded = false;
  PlayFabDataSync::DownloadPlayerPrefKeys({.onSuccess = [&] { succeeded = true; }}, /*forceMerge=*/true);
  RunFrames(3);
  EXPECT_TRUE(succeeded);

  // One bad entry must not spoil its neighbours: "abc" is no number, so GAME_SPEED stays at 2,
  // while the 9 is stored. CASH is absent and keeps its value.
  PlayFabDataSync::WriteDownloadedData({{{"SaveData", {R"({"GAME_SPEED":"abc","GAMES_PLAYED":9})"}}}, 9},
                                       false);
  EXPECT_EQ(Get("GAME_SPEED"), "2");
  EXPECT_EQ(Get("GAMES_PLAYED"), "9");
  EXPECT_EQ(Get("CASH"), "10000");
}

TEST_F(CloudSaveTest, AConflictInAGameWaitsForTheRoundAndIsAskedUntilAnswered) {
  Connect();
  StartInLobby();
  Tap("mode-Classic");
  Wait(3);
  StandardPopup::OnCloseAllStandardPopups.Invoke();
  Tap("quick-pick");
  WaitForButton("start");
  Wait(40);
  Tap("start");
  RunFrames(5);
  // A higher version from another device, saved an hour before now, is older than the last upload
  // by far more than the tolerance, which makes it a conflict.
  SaveElsewhere("777700", QBTime::Now().AddHours(-1));
  Away(1);
  WaitUntil(PlayfabMergeUI::IsAsking);
  // The question has to be pending while the round still runs, or the wait on the next line would
  // prove nothing.
  ASSERT_TRUE(BaseGame::IsGameActive);
  WaitUntil([] { return !BaseGame::IsGameActive; });
  EXPECT_EQ(SceneName(), "Gamescene");

  WaitForButton("use-local");
  EXPECT_TRUE(Find<PlayfabMergeUI>().localMostRecent->ActiveSelf());
  // Neither closing all popups nor leaving the app counts as an answer. The cloud must keep the
  // other save until a button is pressed.
  StandardPopup::OnCloseAllStandardPopups.Invoke();
  Away(60);
  Wait(40);
  EXPECT_EQ(InCloud("CASH"), "777700");
  Tap("use-local");
  EXPECT_EQ(InCloud("CASH"), Get("CASH"));
  EXPECT_NE(Get("CASH"), "777700");
}

TEST_F(CloudSaveTest, ACrashBeforeTheChoiceBetweenTwoAccountsAsksAgain) {
  EarlierSession([&] {
    Connect();
    StartInLobby();
    Win(5000);
    PressFacebook();
    SignInAs("Ada");
    WaitForButton("facebook-logout");
    GlobalsAccessor::SetHasChangedUsername(true);
    PlayFabUserData::UpdateDisplayName("Countess");
    PlayFabDataSync::UploadPlayerPrefKeys(true);
  });
  UseProfile("second");
  EarlierSession(
      [&] {
        Connect();
        StartInLobby();
        PressFacebook();
        SignInAs("Ada");
        // The crash comes while the question is on screen, so the pending choice has to survive in
        // what was already stored.
        WaitForButton("use-cloud");
      },
      Ending::Crash);

  Connect();
  Start();
  WaitForButton("use-cloud");
  Tap("use-cloud");
  WaitForButton("mode-Classic");
  // The first profile's 10,000 + 5,000 coins, together with the name that was set there.
  EXPECT_EQ(Get("CASH"), "15000");
  EXPECT_TRUE(Shows("Countess"));
}

}  // namespace
