#pragma once

#include "platform/device.h"
#include "platform/services.h"

/// Tells whether the device can show emoji in a notification.
struct EmojiHandler {
  /// The Android API level; 0 on any other platform.
  static int GetSDKInt() { return Services::Get<Device>().info.apiLevel; }
  static bool EmojisShowable() { return GetSDKInt() > 22; }
};
