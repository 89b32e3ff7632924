#pragma once

#include <string>

struct PushMessage;

/// Registers the device's push token with the backend.
class PlayFabAndroidPushNotifications {
 public:
  /// Set after each login.
  static inline std::string playFabId;
  static inline bool isRegistered = false;
  /// The last push message, for a developer to look at.
  static inline std::string lastMsg;

  /// Sends the token once there are a token and a player, and notifications are on.
  static void RegisterForPush();
  static void UnregisterFromPush();

 private:
  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived(const PushMessage& message);

  static inline std::string pushToken;
  static inline bool isListening = false;
};
