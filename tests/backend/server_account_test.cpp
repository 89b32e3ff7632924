// Accounts from end to end: the real game against the real server program, in real time.

#include "backend/account_test.h"
#include "backend/backend.h"
#include "backend/playfab_data_sync.h"
#include "backend/playfab_user_data.h"
#include "server/server_process.h"

namespace {

// Starts the server program before each test, so the game under test can sign in at once. Each
// test gets a data file of its own, and a restarted server picks up the accounts in it.
class ServerAccountTest : public AccountTest {
 protected:
  ServerAccountTest() { StartServer(); }

  /// At the same address each time.
  void StartServer() {
    const std::string address = options.server.empty() ? "127.0.0.1:0" : options.server.substr(7);
    server.emplace(std::vector<std::string>{"--data", dataFile, "--listen", address, "--country", "US"});
    options.server = server->AwaitUrl();
  }

  // Runs the server program a second time as a one-off command on the same data file. The player
  // must be signed in, since the account id is passed along. The assertion leaves only this helper
  // when it fails, not the calling test.
  void Operate(const std::string& command) {
    ASSERT_EQ(ServerProcess({"--data", dataFile, command, PlayFabUserData::PlayFabId}).Wait(), 0);
  }

  void WaitForCloudCash(const std::string& cash) {
    WaitUntil([&] { return InCloud("CASH") == cash; }, 10);
  }

  /// The first profile links 15,000 coins to Facebook. The second, with 10,700, then asks for that account.
  void TakeOverOnSecondProfile() {
    EarlierSession([&] {
      StartInLobby();
      Win(5000);
      PressFacebook();
      SignInAs("Ada Lovelace");
      WaitForButton("facebook-logout");
      WaitForText("Ada L");
    });
    UseProfile("second");
  }

  // Both balances must be on offer: 10,000 + 5,000 coins are $150.00 in the cloud, and 10,000 +
  // 700 are $107.00 here. The name is typed in lower case and still has to lead to the same
  // account.
  void AskForTheAccount() {
    StartInLobby();
    Win(700);
    PressFacebook();
    SignInAs("ada lovelace");
    WaitForButton("use-cloud");
    EXPECT_TRUE(Shows("$150.00"));
    EXPECT_TRUE(Shows("$107.00"));
  }

  // The order matters: the data file's path needs the folder, and members are destroyed in
  // reverse, so the server process goes before the folder it writes to.
  TemporaryFolder serverFolder;
  std::string dataFile = serverFolder.Path() / "server.sqlite";
  std::optional<ServerProcess> server;
};

TEST_F(ServerAccountTest, AFirstStartCreatesAnAccountThatOutlivesTheSettingsFile) {
  EarlierSession([&] {
    StartInLobby();
    // The label is cut at 15 characters, which leaves room for seven characters of the id after
    // "Player #".
    EXPECT_TRUE(Shows(("Player #" + PlayFabUserData::PlayFabId).substr(0, 15)));
    WaitForCloudCash("10000");
    Win(2345);  // within the upload delay, and the game is closed at once
  });
  LoseSettingsFile();

  Start();
  WaitForText("$123.45");
  // Time for a welcome popup that would come late.
  Wait(0.5);
  EXPECT_FALSE(Shows("WELCOME"));
  // The count came back with the cloud save: one start before the loss of the settings and this
  // one.
  EXPECT_EQ(Get("APP_STARTS"), "2");
}

TEST_F(ServerAccountTest, ASecondProfileTakesTheCloudSave) {
  TakeOverOnSecondProfile();
  EarlierSession([&] {
    AskForTheAccount();
    Tap("use-cloud");
    // The question shows both amounts, so only the disappearance of $107.00 proves that it was
    // answered.
    WaitUntil([&] { return Shows("$150.00") && !Shows("$107.00"); });
    EXPECT_EQ(InCloud("CASH"), "15000");
  });

  Start();
  WaitForScene("Lobby");
  EXPECT_EQ(Get("CASH"), "15000");
  EXPECT_THAT(PlayFabUserData::DisplayName(), testing::StrCaseEq("Ada L"));
}

TEST_F(ServerAccountTest, ASecondProfileKeepsItsOwnSaveAndTheFirstFollows) {
  TakeOverOnSecondProfile();
  EarlierSession([&] {
    AskForTheAccount();
    Tap("use-local");
    WaitForCloudCash("10700");
  });
  EarlierSession([&] {
    Start();
    WaitForScene("Lobby");
    EXPECT_THAT(PlayFabUserData::DisplayName(),
                testing::StrCaseEq("Ada L"));  // the device has moved for good
    Win(1);
  });

  UseProfile("profile");
  Start();
  // The second profile won one more coin on the shared account, which makes 10,701, and the first
  // profile follows without being asked.
  WaitForText("$107.01");
}

TEST_F(ServerAccountTest, AStartWithTheServerDownReachesTheLobbyAndCatchesUp) {
  server.reset();
  StartInLobby();
  Tap("mode-Classic");
  WaitForText("START");
  Win(42);
  EXPECT_FALSE(HasBackendSession());

  StartServer();
  WaitUntil(PlayFabDataSync::IsReconciled);
  WaitForCloudCash("10042");
  EXPECT_EQ(SceneName(), "Gamescene");
  // The sign-in that succeeds later belongs to the same launch and must not count as another
  // start.
  EXPECT_EQ(Get("APP_STARTS"), "1");
}

TEST_F(ServerAccountTest, ABanArrivesAndIsLifted) {
  Start();
  WaitForScene("Lobby");
  for (const bool banned : {true, false}) {
    Operate(banned ? "ban" : "unban");
    // The return to the app makes the client ask the server again, which is how it learns of the
    // ban.
    Away(0.1);
    WaitUntil([&] { return PlayFabUserData::IsBanned() == banned; }, 5);
    // The next round must not begin while this return is still being reconciled.
    WaitUntil(PlayFabDataSync::IsReconciled);
  }
}

TEST_F(ServerAccountTest, DeletingTheAccountSignsTheDeviceOutForGood) {
  EarlierSession([&] {
    StartInLobby();
    DeleteAccount();
    EXPECT_TRUE(Shows("Deleted"));
    EXPECT_FALSE(HasBackendSession());
  });
  EarlierSession([&] {
    Start();
    WaitForText("Deleted");
    // A return to the app must not sign in either, as that would give the device a new account and
    // an id.
    Away(0.1);
    Wait(0.5);
    EXPECT_EQ(PlayFabUserData::PlayFabId, "");
  });

  LoseSettingsFile();  // the device id leads nowhere any more
  Start();
  WaitForText("WELCOME");
  // The welcome popup is still open, so its bonus has not been paid, and nothing of the deleted
  // account came back.
  EXPECT_EQ(Get("CASH"), "0");
}

}  // namespace
