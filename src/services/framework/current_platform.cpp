/*
 * Derives the platform string from the device once, at the first use, so the device service must
 * be available by then. `SetPlatformToAmazon` can replace the result later.
 */
#include "services/framework/current_platform.h"

#include "platform/device.h"
#include "platform/log.h"
#include "platform/services.h"

namespace MobileGameFramework {
namespace {

std::string_view PlatformOf(const DeviceInfo& device) {
  switch (device.platform) {
    case DevicePlatform::Editor: return CurrentPlatform::EDITOR;
    case DevicePlatform::IOS: return CurrentPlatform::IOS;
    case DevicePlatform::Android:
    case DevicePlatform::FireOS:
      // The model text decides here and not the enum value: even `FireOS` gives `ANDROID` if the
      // model lacks "Amazon".
      return device.model.find("Amazon") == std::string::npos ? CurrentPlatform::ANDROID
                                                              : CurrentPlatform::FIREOS;
  }
  // An unknown platform is logged and then treated as the editor.
  Log::Warning("Unsupported platform: " + device.model);
  return CurrentPlatform::EDITOR;
}

}  // namespace

CurrentPlatform::CurrentPlatform() : platform(PlatformOf(Services::Get<Device>().info)) {}

CurrentPlatform& CurrentPlatform::instance() {
  static CurrentPlatform current;
  return current;
}

}  // namespace MobileGameFramework
