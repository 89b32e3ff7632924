/*
 * Picks the backend and registers the simulated services that the game finds through Services. The
 * launch options decide between a remote and an embedded backend, and the profile folder holds the
 * files of the embedded backend, the store and the analytics.
 */
#include "app/stand_ins.h"

#include "host/sqlite_settings_file.h"
#include "platform/services.h"
#include "standins/ads/simulated_ad_network.h"
#include "standins/analytics/analytics_journal.h"
#include "standins/backend/provide_backend.h"
#include "standins/notifications/notification_tray.h"
#include "standins/notifications/simulated_cloud_messaging.h"
#include "standins/sign_in/simulated_apple.h"
#include "standins/sign_in/simulated_facebook.h"
#include "standins/store/simulated_review_service.h"
#include "standins/store/simulated_store.h"

namespace {

void ProvideBackend(const LaunchOptions& options) {
  // A shared server keeps its own data, so neither the local data file nor the seed is used for
  // the backend.
  if (!options.server.empty()) return ProvideRemoteBackend(options.server);

  server::Settings settings{.dataFile = options.profile / "backend.sqlite"};
  if (options.seed) {
    // A seeded run is the same on every machine.
    settings.country = "US";
    // Keeps the low 32 bits of the seed, so 4294967297 gives the same draws as 1.
    settings.drawSource = server::SeededDraws(static_cast<std::uint32_t>(*options.seed));
  }
  ProvideEmbeddedBackend(std::move(settings));
}

void ProvidePlatformServices(const std::filesystem::path& profile) {
  Services::Provide<Store>(
      std::make_unique<SimulatedStore>(std::make_unique<SqliteSettingsFile>(profile / "store.sqlite")));
  Services::Provide<ReviewService>(std::make_unique<SimulatedReviewService>());
  Services::Provide<AdNetwork>(std::make_unique<SimulatedAdNetwork>());
  Services::Provide<NotificationCenter>(std::make_unique<NotificationTray>());
  Services::Provide<CloudMessaging>(std::make_unique<SimulatedCloudMessaging>());

  // One journal answers for both interfaces, hence a shared pointer and Share, where the other
  // services are handed over with Provide.
  const auto journal = std::make_shared<AnalyticsJournal>(profile / "analytics.jsonl");
  Services::Share<AnalyticsService>(journal);
  Services::Share<AttributionService>(journal);
}

}  // namespace

void ProvideStandIns(const LaunchOptions& options) {
  ProvideBackend(options);
  ProvidePlatformServices(options.profile);
  Services::Provide<FacebookSdk>(std::make_unique<SimulatedFacebook>());
  Services::Provide<AppleAuth>(std::make_unique<SimulatedApple>());
}
