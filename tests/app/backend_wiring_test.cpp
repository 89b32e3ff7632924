/*
 * Checks that the clock asks the backend for the time only after a login, and then agrees with the
 * device's time.
 */
#include "foundation/qb_network.h"
#include "foundation/qb_time.h"
#include "platform/backend_client.h"
#include "platform/services.h"
#include "support/game_test.h"

namespace {

using BackendWiring = GameTest;

TEST_F(BackendWiring, TheClockAsksTheProfilesBackendOnceLoggedIn) {
  Boot();
  QBNetwork::InternetReachable = true;
  QBTime::GetServerTime();
  EXPECT_FALSE(QBTime::IsRequestingTimeFromServer());

  Services::Get<BackendClient>().LoginWithAndroidDeviceID("device", {"starnolia", true}, {});
  // The condition reads the clock on each pass, which lets it send its request now that the login
  // is under way.
  WaitUntil([] {
    QBTime::Now();
    return QBTime::HasReceivedServerTime();
  });
  EXPECT_NEAR((QBTime::UtcNow() - DateTime::UtcNow()).TotalSeconds(), 0, 0.1);
  EXPECT_TRUE(std::filesystem::exists(options.profile / "backend.sqlite"));
}

}  // namespace
