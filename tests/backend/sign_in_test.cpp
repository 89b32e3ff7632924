/*
 * Takes the game through signing in, linking, switching and deleting accounts against a server
 * inside the process. The device login comes first, and Facebook or Apple is then linked to that
 * account or leads to another one. Endpoints can be made to fail or to agree without acting, and
 * the request counters show how often the client tried. Some tests reach into the server core to
 * change what the next sign-in will bring.
 */
#include <fstream>
#include <sstream>

#include "backend/account_test.h"
#include "backend/apple_sign_in_button.h"
#include "backend/apple_sign_in_handler.h"
#include "backend/azure_adapter_player.h"
#include "backend/backend.h"
#include "backend/delete_account_popup.h"
#include "backend/facebook_login_button.h"
#include "backend/login_handler.h"
#include "backend/playfab_data_sync.h"
#include "backend/playfab_leaderboard.h"
#include "backend/playfab_segments.h"
#include "backend/playfab_user_data.h"
#include "backend/qb_statistics.h"
#include "lobby/bucket/bucket_handler.h"
#include "lobby/stamps/stamp_data.h"
#include "platform/frame_clock.h"
#include "platform/scene_object.h"
#include "server/core.h"

namespace {

using SignInTest = EmbeddedAccountTest;

TEST_F(SignInTest, ALaunchCountsOnceAndOnlyALongAbsenceSignsInAgain) {
  Connect();
  std::vector<double> handled;
  LoginHandler::OnApplicationFocusHandled.AddListener(this, [&](double away) { handled.push_back(away); });
  Start();
  WaitForScene("Lobby", 2);
  EXPECT_EQ(Get("APP_STARTS"), "1");
  EXPECT_TRUE(LoginHandler::triedToLoadFromCloud);

  sent.clear();
  // Twelve hours are 43,200 seconds. The two absences lie just on either side of that, and only
  // the longer one signs in again and counts as a start.
  Away(43'190);
  Wait(1);
  EXPECT_EQ(sent["LoginWithAndroidDeviceID"], 0);
  Away(43'201);
  Wait(1);
  EXPECT_EQ(sent["LoginWithAndroidDeviceID"], 1);
  EXPECT_EQ(Get("APP_STARTS"), "2");
  // The launch itself is reported as an absence of 0. The others may differ by a second because
  // frames run around them.
  EXPECT_THAT(handled,
              testing::ElementsAre(0, testing::DoubleNear(43'190, 1), testing::DoubleNear(43'201, 1)));
}

TEST_F(SignInTest, AnOfflineStartGoesOnOnceAndPaysTheWelcomeBonusOnce) {
  Connect();
  int handled = 0;
  LoginHandler::OnApplicationFocusHandled.AddListener(this, [&] { ++handled; });
  SetOnline(false);
  StartInLobby();
  // Neither a return to the app nor a minute of failing retries may report the start a second
  // time.
  Away(10);
  Wait(60);
  EXPECT_EQ(handled, 1);

  SetOnline(true);
  Wait(5);
  EXPECT_EQ(sent["GetTitleData"], 1);  // one sign-in, however many retries went before
  // A bonus paid again after the connection returned would make this 20,000.
  EXPECT_EQ(InCloud("CASH"), "10000");
  EXPECT_FALSE(Shows("WELCOME"));
}

TEST_F(SignInTest, AnExpiredSessionIsRenewedWithoutLeavingTheGame) {
  Connect();
  StartInLobby();
  Tap("mode-Classic");
  Wait(3);
  // Moves the clock past the life of the session without a restart, so the upload after the win is
  // what meets the expired login.
  GetDevice().epoch = GetDevice().epoch.AddHours(25);
  RunFrames();
  Win(5);
  Wait(3);
  EXPECT_EQ(InCloud("CASH"), "10005");
  EXPECT_EQ(SceneName(), "Gamescene");
}

TEST_F(SignInTest, ASignInBringsTheTuningTheSegmentAndABanThatTheOldSaveDoesNotKnow) {
  EarlierSession([&] {
    Connect();
    StartInLobby();
    // The purchase is known to the backend only. The next sign-in has to derive both the Whale
    // segment and the removal of ads from it.
    Backend().ReportSale({"sale", "coins6", 9999}, {});
    auto& core = Services::Get<server::Core>();
    // The ban and the title data are set after this session has signed in, so the values checked
    // below must come from the next sign-in.
    core.SetBanned(PlayFabUserData::PlayFabId, true);
    core.SetTitleData("Bucket_Settings",
                      R"({"smallBucketMaxValue":2,"mediumBucketMaxValue":4321,"bigBucketMaxValue":9999})");
    core.SetTitleData("TwoStampEvent", R"({"active":true,"endDate":4000000000000})");
  });
  LoseSettingsFile();

  Connect();
  int changes = 0;
  PlayFabSegments::OnPurchaseSegmentChanged.AddListener(this, [&] { ++changes; });
  StartAgain();
  // Asking again for a segment that is already known must not raise the change event a second
  // time.
  PlayFabSegments::GetAllSegments();
  Wait(1);
  EXPECT_EQ(PlayFabSegments::CurrentPurchaseSegment(), PurchaseSegment::Whale);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(GlobalsAccessor::PermaRemoveAdsActive());
  EXPECT_EQ(BucketHandler::BucketMaxCoinValue(), 4321);
  EXPECT_TRUE(StampData::TwoStampsEventIsActive());
  EXPECT_TRUE(PlayFabUserData::IsBanned());
  EXPECT_EQ(PlayFabUserData::countryCode, "US");
  EXPECT_NE(PlayFabUserData::PhotonToken, "");
}

TEST_F(SignInTest, AFailingFunctionIsSentTwentyOneTimesAndReportedOnce) {
  Connect();
  StartInLobby();
  // The endpoint fails on each attempt, so the client goes through its whole budget: the first
  // request and twenty retries.
  unreachable = {"GetPurchaseSegment"};
  for (int round = 0; round < 2; ++round) {  // giving up restores the budget
    sent.clear();
    int errors = 0;
    const double start = FrameClock::Time();
    AzureAdapterPlayer::GetPurchaseSegment({}, [&](const PlayFabError&) { ++errors; });
    WaitUntil([&] { return errors > 0; }, 300);
    EXPECT_NEAR(FrameClock::Time() - start, 210, 2);
    // Waits after the error was reported, so that a stray further retry or a second report would
    // still be counted.
    Wait(25);
    EXPECT_EQ(sent["GetPurchaseSegment"], 21);
    EXPECT_EQ(errors, 1);
  }
}

TEST_F(SignInTest, TheLeaderboardFindsThePlayerOnlyOnceTheyHaveAValue) {
  Connect();
  StartInLobby();
  std::vector<std::pair<int, int>> answers;
  std::vector<std::size_t> pageSizes;
  for (int round = 0; round < 2; ++round) {
    PlayFabLeaderboard::GetMyLeaderboardPositionAndValue(
        "AdsWatched", 0, [&](int position, int value) { answers.emplace_back(position, value); });
    PlayFabLeaderboard::GetLeaderboardAroundPlayer(
        "AdsWatched", 0, 10, [&](const auto& page) { pageSizes.push_back(page.size()); }, {});
    // Both answers must arrive before the statistic is written. The first round then sees no
    // entry, position -1 and an empty page, and the second sees the player first with 12.
    Wait(1);
    QBStatistics::UpdateStatistic(StatisticType::AdsWatched, 12);
  }
  EXPECT_THAT(answers, testing::ElementsAre(std::pair(-1, 0), std::pair(0, 12)));
  EXPECT_THAT(pageSizes, testing::ElementsAre(0, 1));
}

TEST_F(SignInTest, AFacebookLoginThatFailsSaysSoAndCanBeTriedAgain) {
  Connect();
  StartInLobby();
  const std::string account = PlayFabUserData::PlayFabId;
  PressFacebook();
  WaitForText("Simulated Facebook");
  // Game time stands still while the login dialog is open.
  EXPECT_EQ(FrameClock::timeScale, 0);
  // Leaving the dialog counts as a failed login and brings up a message that has to be confirmed.
  Back();
  WaitForButton("ok");
  Tap("ok");

  // Here the login itself goes through and only the link fails, which must not leave the game
  // believing that it is logged in.
  unreachable = {"LinkFacebookAccount"};
  PressFacebook();
  SignInAs("Ada Lovelace");
  WaitForButton("ok");
  Tap("ok");
  EXPECT_FALSE(GlobalsAccessor::FacebookLogged());

  unreachable.clear();
  PressFacebook();
  SignInAs("Ada Lovelace", "an unforgettable phrase");
  WaitForButton("facebook-logout");
  EXPECT_TRUE(GlobalsAccessor::FacebookLogged());
  // The identity was new to the server, so it joins the current account instead of replacing it.
  EXPECT_EQ(PlayFabUserData::PlayFabId, account);

  // The game has to be closed first, so that what it writes at the end is on disk when the files
  // are searched.
  Quit();
  // Searches the folder above the profile as well as the profile itself, since the phrase must not
  // be stored in any file there, whatever its format.
  for (const auto& file : std::filesystem::recursive_directory_iterator(options.profile.parent_path())) {
    if (!file.is_regular_file()) continue;
    const std::string bytes = (std::ostringstream() << std::ifstream(file.path()).rdbuf()).str();
    EXPECT_EQ(bytes.find("unforgettable"), bytes.npos) << file.path();
  }
}

TEST_F(SignInTest, AnotherPhraseIsAnotherPerson) {
  EarlierSession([&] { SignInWithFacebookFromTheLobby("Ada Lovelace"); });
  UseProfile("second");
  Connect();
  StartInLobby();
  const std::string account = PlayFabUserData::PlayFabId;
  PressFacebook();
  // The name alone does not identify the person. With another phrase the login is a new identity,
  // so it is linked to this profile's own account and no choice between two saves appears.
  SignInAs("Ada Lovelace", "a wild guess");
  WaitForButton("facebook-logout");
  EXPECT_EQ(PlayFabUserData::PlayFabId, account);
}

TEST_F(SignInTest, ADeletionEndsEvenWhenTheBackendKeepsAgreeingToUnlink) {
  Connect();
  StartInLobby();
  // Both calls report success but leave the link in place. A loop that ran until the link was gone
  // would not end, so the client stops after eleven attempts and finishes the deletion.
  feigned = {"UnlinkAndroidDeviceID", "UnlinkApple"};
  DeleteAccount();
  EXPECT_EQ(sent["UnlinkAndroidDeviceID"], 11);
  EXPECT_EQ(sent["UnlinkApple"], 11);
  // This endpoint answers honestly, so one request is enough.
  EXPECT_EQ(sent["UnlinkFacebookAccount"], 1);
  EXPECT_TRUE(PlayFabUserData::AccountDeleted());
  EXPECT_FALSE(DeleteAccountPopup::instance->loader->ActiveSelf());
}

TEST_F(SignInTest, ASwitchToTheAccountOfAnIdentityStopsTheLoaderOnceTheAccountIsTaken) {
  options.device = DevicePlatform::IOS;
  EarlierSession([&] {
    SignInWithFacebookFromTheLobby("Ada Lovelace");
    // Both identities end up on the first profile's account, so each of the later profiles can
    // switch to it by a different button.
    PressInSettings("apple-login");
    SignInAs("Ada Lovelace");
    WaitUntil([&] { return sent["LinkApple"] > 0 && !Shows("Sign in with Apple"); });
  });
  // The account is taken at once, and its save arrives in a later frame.
  const auto switchWith = [&](std::string_view button, const SceneObject& (*loader)()) {
    Connect();
    StartInLobby();
    bool switched = false;
    PlayFabLogin::OnLoggedIntoPlayfab.AddListener(this, [&] { switched = true; });
    PressInSettings(button);
    SignInAs("Ada Lovelace");
    WaitUntil([&] { return switched; });
    // Checked in the moment the account is taken, before its save arrives. A loader that waited
    // for the save would still be showing here.
    EXPECT_FALSE(loader().ActiveSelf()) << button;
  };
  UseProfile("second");
  EarlierSession([&] {
    // The loader is handed over as a function because the button is looked up only after the
    // switch, when the settings have been opened.
    switchWith("facebook-login", []() -> const SceneObject& { return *Find<FacebookLoginButton>().loader; });
  });
  // A third profile is needed because the second one already belongs to the account after its
  // switch.
  UseProfile("third");
  switchWith("apple-login", []() -> const SceneObject& { return *Find<AppleSignInButton>().loader; });
}

TEST_F(SignInTest, AppleIsLinkedOnIosLeadsTheNextStartAndIsRevokedWithTheAccount) {
  options.device = DevicePlatform::IOS;
  EarlierSession([&] {
    Connect();
    StartInLobby();
    PressInSettings("apple-login");
    SignInAs("Grace Hopper");
    WaitUntil([&] { return sent["LinkApple"] > 0 && !Shows("Sign in with Apple"); });
    Services::Get<server::Core>().SetTitleData("AppleJWT", "the secret");
  });

  // Stands in for the web and answers each request with a 500 from within Start. The body is
  // stored before the answer, as the callback may send the next request at once, and the bodies
  // then stay in order.
  struct RefusingWeb : Http {
    void Start(HttpRequest request, Callback onDone) override {
      bodies.push_back(request.body);
      onDone({.status = 500});
    }
    std::vector<std::string> bodies;
  };
  Connect();
  StartAgain();
  EXPECT_EQ(sent["LoginWithApple"], 1);
  EXPECT_EQ(InCloud("CASH"), "10000");

  // If the account cannot be flagged as deleted, the deletion must not be recorded on the device,
  // so the player can try again.
  unreachable = {"SetDeleteAccountFlag"};
  DeleteAccount();
  EXPECT_FALSE(PlayFabUserData::AccountDeleted());

  unreachable.clear();
  const auto& web = Services::Provide<Http>(std::make_unique<RefusingWeb>());
  DeleteAccount();
  Wait(5);
  EXPECT_EQ(sent["UnlinkApple"], 2);
  // The secret set in the title data is form-encoded, which turns its space into a plus sign. The
  // refused revocation is posted exactly three times, and its failure must not keep the client
  // trying for good.
  EXPECT_THAT(web.bodies, testing::Contains(testing::EndsWith("&client_secret=the+secret&token=" +
                                                              AppleSignInHandler::StoredIdentityToken()))
                              .Times(3));
}

}  // namespace
