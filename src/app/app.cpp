/*
 * Builds a game from its launch options and runs its first frame. The constructor seeds chance,
 * sizes the screen, opens the settings, describes the device and hands the services to the
 * registry in Services. Start comes after it: it registers the scenes, loads the first one and
 * reports the focus.
 */
#include "app/app.h"

#include "app/stand_ins.h"
#include "foundation/qb_time.h"
#include "host/file_secure_store.h"
#include "host/typesetter.h"
#include "platform/random.h"
#include "platform/scene_manager.h"
#include "platform/screen.h"
#include "platform/services.h"
#include "scenes/scenes.h"

namespace {

DeviceInfo Describe(DevicePlatform platform) {
  switch (platform) {
    case DevicePlatform::Android: return {platform, "Starnolia Desktop", "Android OS 13 / API-33", 33};
    case DevicePlatform::FireOS: return {platform, "Amazon Starnolia Desktop", "Android OS 11 / API-30", 30};
    case DevicePlatform::IOS: return {platform, "Starnolia Desktop", "iOS 16.0", 0};
    case DevicePlatform::Editor: break;
  }
  return {platform, "Starnolia Desktop", "Linux", 0};
}

}  // namespace

// The parameter is moved into the member, so the body reads options alone. The members are built
// in the order the header declares them, and settings needs the path of profile.
App::App(LaunchOptions launchOptions, std::unique_ptr<Device> device, std::unique_ptr<Http> http)
    : options(std::move(launchOptions)),
      profile(options.profile),
      settings(profile.Path() / "settings.sqlite") {
  if (options.seed) Random::Seed(*options.seed);
  Screen::Resize(options.size.width, options.size.height);
  Settings::Open(settings);

  // Filled in while the device is still owned here; Provide takes it away below.
  device->info = Describe(options.device);
  device->info.uniqueIdentifier = profile.DeviceIdentifier();
  if (options.device == DevicePlatform::Android) device->info.advertisingId = "simulated-advertising-id";
  device->info.launchExtras = options.extras;
  Services::Provide<Device>(std::move(device));
  Services::Provide<Http>(std::move(http));
  Services::Provide<SecureStore>(std::make_unique<FileSecureStore>(profile.Path() / "secrets.sqlite"));
  Services::Provide<TextMeasurer>(std::make_unique<Typesetter>());
  ProvideStandIns(options);
}

void App::Start() {
  QBTime::OnGameStarted();
  RegisterScenes();
  SceneManager::LoadScene(options.scene.empty() ? std::string(kStartScene) : options.scene);
  engine.RunFrame(0);
  engine.SetFocus(true);
}
