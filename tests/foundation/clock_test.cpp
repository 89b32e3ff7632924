/*
 * Checks the game's clock, its date parsing and countdown texts, and the watch on the internet
 * connection. Server time replaces the device's clock once it arrives, and it is requested only
 * after a login. The connection is sampled at intervals, so what is reported depends on the
 * moments of the checks. The log is part of the contract in several tests, and reading it also
 * empties it.
 */
#include "foundation/date_parser.h"
#include "foundation/foundation_test.h"
#include "foundation/qb_network.h"
#include "foundation/qb_time.h"
#include "platform/backend_client.h"
#include "platform/services.h"

namespace {

using testing::ElementsAre;

using Clock = FoundationTest;
using Reachability = FoundationTest;

TEST_F(Clock, FollowsTheServerFromTheNextFrameOnStandardTime) {
  GetDevice().timeZone = TimeZone::Named("Europe/Berlin");
  GetDevice().epoch = DateTime(2027, 7, 1, 12);
  QBTime::OnGameStarted();
  // Berlin is two hours ahead of UTC in July, so 12:00 becomes 14:00 as long as the device's own
  // clock is used.
  EXPECT_EQ(QBTime::Now(), DateTime(2027, 7, 1, 14));
  int calls = 0;
  QBTime::CheckServerTime([&] { ++calls; });
  EXPECT_EQ(calls, 0);

  QBTime::ReceiveServerTime(DateTime(2027, 7, 1, 10));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(QBTime::UtcNow(), DateTime(2027, 7, 1, 10));
  // UTC follows the server at once, but local time keeps its value for the rest of the frame. From
  // the next frame it is 10:00 plus the one hour of standard time, without summer time.
  EXPECT_EQ(QBTime::Now(), DateTime(2027, 7, 1, 14));
  RunFrames();
  EXPECT_EQ(QBTime::Now().ToString(), "07/01/2027 11:00:00");

  // A new request makes the earlier answer count as outdated until the next one arrives.
  QBTime::GetServerTime();
  EXPECT_FALSE(QBTime::HasReceivedServerTime());
}

TEST_F(Clock, AsksTheBackendOnceLoggedInAndAgainAfterAnOutage) {
  NewObject().Add<QBNetwork>();
  // Nobody is logged in yet, so the request is dropped rather than queued.
  QBTime::GetServerTime();
  EXPECT_FALSE(QBTime::IsRequestingTimeFromServer());

  auto& backend = Services::Get<BackendClient>();
  backend.LoginWithAndroidDeviceID("device", {"starnolia", true}, {});
  WaitUntil([&] { return backend.IsClientLoggedIn(); }, 5);
  SetOnline(false);
  QBTime::GetServerTime();
  Wait(3);
  EXPECT_THAT(TakeLog(), testing::Contains(testing::StartsWith("Error while getting Time")));
  EXPECT_FALSE(QBTime::HasReceivedServerTime());

  SetOnline(true);
  // The component asks again by itself once the connection is back.
  WaitUntil(QBTime::HasReceivedServerTime, 2);
  EXPECT_NEAR((QBTime::UtcNow() - DateTime::UtcNow()).TotalSeconds(), 0, 1);
}

TEST_F(Clock, ParsesTheFallbackFormats) {
  const DateTime expected(2024, 3, 27, 18, 5, 9);
  // The second text has 27 in first place, which cannot be a month, so the day-first format has to
  // take it. The last one has a dot before the seconds.
  for (const char* text :
       {"03/27/2024 6:05:09 PM", "27/03/2024 18:05:09", "2024-03-27T18:05:09Z", "2024-03-27 18:05.09"}) {
    EXPECT_EQ(DateParser::Parse(text), expected) << text;
  }
  EXPECT_EQ(DateParser::Parse(""), DateTime::MinValue());
  // QBTime falls back to today, where the parser alone answers with the smallest date.
  EXPECT_EQ(QBTime::Parse("soon"), DateTime::Today());
  EXPECT_THAT(TakeLog(), ElementsAre("Could not parse: ", "Could not parse: soon"));
  // The trailing comma leaves an empty last entry, which is kept as the smallest date instead of
  // being dropped.
  EXPECT_THAT(*QBTime::StringToDateTimeList("03/27/2024 18:05:09,"),
              ElementsAre(expected, DateTime::MinValue()));
}

TEST_F(Clock, CountsDown) {
  using enum TimerFormat;
  // Fractions are cut off, not rounded. 90,125 seconds are 25 hours, 2 minutes and 5 seconds. The
  // dynamic format drops the seconds from one hour on and then ends in a space.
  EXPECT_EQ(QBTime::FormatTimeForTimer(59.9, HoursMinutesSeconds_Alphabetical), "0h 00m 59s");
  EXPECT_EQ(QBTime::FormatTimeForTimer(90'125, HoursMinutesSeconds), "25:02:05");
  EXPECT_EQ(QBTime::FormatTimeForDynamicTimer(90'125), "1d 1h 02m ");
  EXPECT_EQ(QBTime::FormatTimeForDynamicTimer(3725), "1h 02m ");
  EXPECT_EQ(QBTime::FormatTimeForDynamicTimer(125), "02m 05s");

  const DateTime now = QBTime::UtcNow();
  // Ten of 60 seconds have passed, which leaves 50. A start that lies in the future gives 0
  // instead of 70.
  EXPECT_EQ(QBTime::GetRemainingSeconds(now, now.AddSeconds(-10), 60), 50);
  EXPECT_EQ(QBTime::GetRemainingSeconds(now, now.AddSeconds(10), 60), 0);
  EXPECT_EQ(QBTime::GetRemainingSeconds((now.AddSeconds(7.9) - DateTime::UnixEpoch()).Ticks()), 7);
  EXPECT_EQ(QBTime::GetRemainingSeconds(0), 0);
}

TEST_F(Reachability, ReportsEachChangeThatACheckSeesAlsoAfterAPause) {
  std::vector<bool> changes;
  QBNetwork::OnInternetStateChanged.AddListener(this, [&](bool reachable) { changes.push_back(reachable); });
  SetOnline(false);
  NewObject().Add<QBNetwork>();
  Wait(2.2);
  // The connection is back for only 0.2 seconds between two checks, so no change is seen. Starting
  // offline is not reported as a change either.
  SetOnline(true);
  Wait(0.2);
  SetOnline(false);
  Wait(2);
  EXPECT_THAT(changes, ElementsAre());

  SetOnline(true);
  Wait(1);
  EXPECT_THAT(TakeLog(), ElementsAre("INTERNET REACHABILITY CHANGED = True"));
  // The checks must go on after the app was left, or the loss that follows would go unnoticed.
  Away(5);
  SetOnline(false);
  Wait(1.1);
  EXPECT_THAT(changes, ElementsAre(true, false));
}

}  // namespace
