#pragma once

#include <string_view>

/// The app-tracking permission. None of the devices that the game runs on asks that question.
struct IOSAppTrackingTool {
  static constexpr std::string_view TrackingDescription =
      "By allowing tracking, if you see ads, these ads will be personalized.";

  static void RequestPermission() {}
  static bool NeedToAskForPermission() { return false; }
  static bool IsIOSVersionAbove14() { return false; }
  static void CheckForGDPRPopup() {}
};
