/*
 * Checks local reminders, push registration, desktop notifications and the review prompt against
 * simulated time. Most tests set up a state, let LocalNotifications schedule, and then either read
 * the pending delays or use Away to leave the app and see what was shown. Push tests also look
 * into the backend's database, and log lines are counted where a result shows nowhere else.
 */
#include <thread>

#include <SQLiteCpp/Database.h>

#include "foundation/qb_network.h"
#include "foundation/qb_time.h"
#include "host/desktop_device.h"
#include "livekeno/live_keno_handler.h"
#include "lobby/bucket/bucket_handler.h"
#include "lobby/loader.h"
#include "platform/cloud_messaging.h"
#include "platform/log.h"
#include "services/native_review_prompt.h"
#include "services/notifications/local_notifications.h"
#include "services/notifications/play_fab_android_push_notifications.h"
#include "services/services_test.h"
#include "standins/notifications/notification_tray.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class NotificationsTest : public ServicesTest {
 protected:
  /// The seconds until each pending notification, by id.
  static std::map<int, long> Pending() {
    std::map<int, long> delays;
    for (const auto& [id, notification] :
         dynamic_cast<NotificationTray&>(Services::Get<NotificationCenter>()).Pending()) {
      // Rounded, so the few moments since scheduling don't turn 86,400 into 86,399.
      delays[id] = std::lround((notification.fireTime - DateTime::Now()).TotalSeconds());
    }
    return delays;
  }

  // Counts messages that equal the text exactly, adding to lines for the rest of the test.
  void CountLogLines(std::string text) {
    Log::OnMessage.AddListener(this,
                               [this, text](std::string_view message, LogType) { lines += message == text; });
  }

  /// The push token that the backend holds for the player.
  std::string TokenOnBackend() const {
    // Opens the file directly, beside the running backend, and takes the first row, so it suits
    // tests with a single player.
    SQLite::Database backend(options.profile / "backend.sqlite");
    return backend.execAndGet("SELECT push_token FROM players").getString();
  }

  int lines = 0;
};

TEST_F(NotificationsTest, RemindersFollowTheSettingAndShowOnlyWhileAway) {
  StartServices();
  NotificationsPopup::Show();
  Wait(0.4);
  // A claim 7,189 seconds old is 11 short of two hours, so the first reminder falls due in about
  // ten seconds; the others follow after one, two and three days.
  GlobalsAccessor::SetLastFreeCoinClaimTimestamp(QBTime::Now().AddSeconds(-7189));
  Tap("next");
  EXPECT_THAT(Pending(), ElementsAre(Pair(0, testing::AnyOf(9, 10)), Pair(1, 86'400), Pair(2, 172'800),
                                     Pair(3, 259'200)));

  // The first reminder's time passes with the app open, so it isn't shown. The day away then
  // reaches the second but not the third.
  Wait(11);
  Away(86'400);
  EXPECT_THAT(
      GetDevice().shownNotifications,
      ElementsAre(Pair("⭐ #1 Video Keno ⭐", "Come back and play the best Video Keno game on mobile! 📲")));

  GlobalsAccessor::SetNotificationsOn(false);
  LocalNotifications::ScheduleNotifications();
  EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(NotificationsTest, AFullBucketRemindsSoonAndThenWeekly) {
  StartServices();
  BucketHandler::SetBucketValue(BucketHandler::BucketMaxCoinValue());
  const DateTime now = QBTime::Now();
  // Each pair is the time of the last reminder and the delay expected next. With none yet, or one
  // eight days old, it is three hours; after one two days old, a full week from now. A time still
  // ahead is kept, here one hour.
  for (const auto& [last, delay] : {std::pair(DateTime::MinValue(), 10'800),
                                    {now.AddDays(-2), 604'800},
                                    {now.AddDays(-8), 10'800},
                                    {now.AddHours(1), 3600}}) {
    BucketHandler::SetNotificationTimeStamp(last);
    LocalNotifications::SetBucketNotification();
    // A missing id would read as 0 and fail here, since [] adds it to the temporary map.
    EXPECT_NEAR(Pending()[LocalNotifications::kBucketFull], delay, 1) << last.ToString();
  }
  BucketHandler::BucketPurchased();
  EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(NotificationsTest, LeavingRemindsOfADueGiftButNotDuringAPurchase) {
  StartServices();
  LogIn();
  QBNetwork::InternetReachable = true;
  GetDevice().info.apiLevel = 22;
  LocalNotifications::TrySet2HourNotificationOnLeave();
  Away(4);
  EXPECT_THAT(GetDevice().shownNotifications,
              ElementsAre(Pair("Whoops! Don't forget your Bonus!",
                               "Grab your free Coins and reset the Bonus timer.")));

  ZOZ::purchase.BuyProduct("coins1");
  // Called straight after BuyProduct, while the purchase is still under way.
  LocalNotifications::TrySet2HourNotificationOnLeave();
  EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(NotificationsTest, LeavingWithTicketsAnnouncesTheDrawTwoSecondsAhead) {
  StartInLobby();
  // Aims for the middle of a second: 100.4 less the two seconds ahead is 98.4, which rounds to 98
  // even when the wait ends a tenth early or late.
  WaitUntil([] { return std::abs(LiveKenoHandler::RemainingTimeDouble() - 100.4) < 0.1; }, 200);
  const auto announcedWithin = [this](double seconds) {
    // Forgets earlier notifications, so only those of this absence count.
    GetDevice().shownNotifications.clear();
    Away(seconds);
    return std::ranges::any_of(GetDevice().shownNotifications,
                               [](const auto& shown) { return shown.first == "⭐ Keno Live ⭐"; });
  };

  LocalNotifications::TrySetLiveKenoDrawNotification();
  EXPECT_FALSE(Pending().contains(LocalNotifications::kLiveKenoDraw)) << "the player has no tickets";

  GlobalsAccessor::SetLatestPlayedDrawID(LiveKenoHandler::GetLatestDrawID(false));
  LocalNotifications::TrySetLiveKenoDrawNotification();
  EXPECT_EQ(Pending()[LocalNotifications::kLiveKenoDraw], 98);
  EXPECT_FALSE(announcedWithin(10));
  EXPECT_FALSE(Pending().contains(LocalNotifications::kLiveKenoDraw)) << "coming back cancels it";
  // After ten seconds away about 88 remain, so 89 are enough. The return cancelled the
  // notification, so leaving has to schedule it again.
  EXPECT_TRUE(announcedWithin(89));
}

TEST_F(NotificationsTest, TheLaunchLinkOpensLiveKenoOnce) {
  // Must be set before Start, as it belongs to the launch.
  options.extras["openlivekeno"] = "yes";
  Start();
  const std::string liveScene = Loader::SceneName(Loader::LoadTarget::LiveGame);
  // An empty scene is enough, because only the place the app goes to matters.
  SceneManager::Register(liveScene, [](SceneObject&) {});
  WaitForScene(liveScene);

  Wait(3);
  Loader::GoTo(Loader::LoadTarget::Lobby);
  Wait(200);  // past the next draw
  EXPECT_EQ(SceneName(), "Lobby");
  Away(20);  // a return to the app is no new launch
  Wait(200);
  EXPECT_EQ(SceneName(), "Lobby");
}

TEST_F(NotificationsTest, PushIsRegisteredOnceAPlayerIsKnownAndAgainAfterARevocation) {
  CountLogLines("PlayFab: Push Registration Successful");
  const auto request = [this] {
    ZOZ::notifications.RequestNotificationPermission();
    RunFrames(4);
  };
  StartServices();
  LogIn();
  request();
  // Being logged in isn't enough: registration waits for playFabId, set below.
  EXPECT_FALSE(PlayFabAndroidPushNotifications::isRegistered);

  PlayFabAndroidPushNotifications::playFabId = "player";
  request();
  const int registrations = lines;
  request();
  EXPECT_TRUE(PlayFabAndroidPushNotifications::isRegistered);
  // A repeated request neither registers again nor, as the next check shows, adds a second
  // listener.
  EXPECT_EQ(lines, registrations);
  EXPECT_EQ(Services::Get<CloudMessaging>().onTokenReceived.ListenerCount(), 1);

  EXPECT_EQ(TokenOnBackend(), "simulated-push-token-1");

  // Turning notifications off deletes the token; turning them on again registers the new one.
  ZOZ::notifications.RevokeNotificationPermission();
  request();
  EXPECT_GT(lines, registrations);
  EXPECT_TRUE(PlayFabAndroidPushNotifications::isRegistered);
  EXPECT_EQ(TokenOnBackend(), "simulated-push-token-2");
}

TEST_F(NotificationsTest, TheDesktopGetsTheTextsAsTheyStand) {
  const TemporaryFolder programs;
  const std::filesystem::path program = programs.Path() / "notify-send";
  // Leaves only the temporary folder to search, so no real notify-send can be found.
  setenv("PATH", programs.Path().c_str(), 1);
  DesktopDevice desktop("");
  // Must simply return when the program is missing.
  desktop.ShowNotification("There is no such program yet", "");

  // The script drops its first four arguments and writes the rest in brackets to a file next to
  // itself. The stream closes at the end of the statement, before the script is run.
  std::ofstream(program) << "#!/bin/sh\nshift 4; printf '[%s]' \"$@\" >\"$0.out\"\n";
  permissions(program, std::filesystem::perms::owner_all);
  desktop.ShowNotification("--help", "Check 'em $(out)!");
  std::string received;
  // The program runs on its own, so the test looks for its file every 10 ms, for ten seconds at
  // most.
  for (int tries = 0; received.empty() && tries < 1000; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::getline(std::ifstream(program.string() + ".out"), received);
  }
  // "--" keeps a title such as "--help" from being read as an option, and the unchanged $(out)
  // shows that no shell expanded the text.
  EXPECT_EQ(received, "[--][--help][Check 'em $(out)!]");
}

TEST_F(NotificationsTest, TheReviewFlowNeedsApiLevel21) {
  CountLogLines("The store would ask for a review now");
  StartServices();
  for (const int level : {20, 21}) {
    GetDevice().info.apiLevel = level;
    NativeReviewPrompt::Show();
    RunFrames(4);
    // No line at level 20, one in total after level 21.
    EXPECT_EQ(lines, level - 20);
  }
}

}  // namespace
