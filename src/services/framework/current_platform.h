#pragma once

#include <string_view>

namespace MobileGameFramework {

/// The platform string, by which the services choose their handlers and ids.
class CurrentPlatform {
 public:
  static constexpr std::string_view EDITOR = "Editor";
  static constexpr std::string_view IOS = "iOS";
  static constexpr std::string_view ANDROID = "Android";
  static constexpr std::string_view FIREOS = "FireOS";

  /// Asks the device at its first use.
  static CurrentPlatform& instance();
  static bool Is(std::string_view name) { return instance().platform == name; }
  static bool IsAndroidPlayer() { return Is(ANDROID) || Is(FIREOS); }

  std::string_view platform;

  void SetPlatformToAmazon() { platform = FIREOS; }

 private:
  CurrentPlatform();
};

}  // namespace MobileGameFramework
