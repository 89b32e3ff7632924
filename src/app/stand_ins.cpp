#include "app/stand_ins.h"

#include "standins/backend/provide_backend.h"

namespace {

void ProvideBackend(const LaunchOptions& options) {
  if (!options.server.empty()) return ProvideRemoteBackend(options.server);

  server::Settings settings{.dataFile = options.profile / "backend.sqlite"};
  if (options.seed) {
    // A seeded run is the same on every machine.
    settings.country = "US";
    settings.drawSource = server::SeededDraws(static_cast<std::uint32_t>(*options.seed));
  }
  ProvideEmbeddedBackend(std::move(settings));
}

}  // namespace

void ProvideStandIns(const LaunchOptions& options) { ProvideBackend(options); }
