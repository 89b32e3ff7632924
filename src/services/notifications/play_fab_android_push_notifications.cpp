/*
 * Registers the device's push token with the backend and keeps the text of the last push message.
 * The token, the player id and the player's setting need not be there at the same time, so
 * RegisterForPush may be called repeatedly and sends only when it has them all. Its first call
 * adds the messaging listeners, and a token that arrives is stored and leads back to it.
 */
#include "services/notifications/play_fab_android_push_notifications.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "foundation/globals_accessor.h"
#include "platform/backend_client.h"
#include "platform/cloud_messaging.h"
#include "platform/log.h"
#include "platform/services.h"
#include "services/analytics/firebase_initializer.h"

namespace {

void OnPfAndroidReg(const EmptyResult&) {
  Log::Info("PlayFab: Push Registration Successful");
  // Set only on success, so after an error a later call to RegisterForPush tries again.
  PlayFabAndroidPushNotifications::isRegistered = true;
}

void OnPfFail(const PlayFabError& error) { Log::Info("PlayFab: api error: " + error.GenerateErrorReport()); }

}  // namespace

void PlayFabAndroidPushNotifications::RegisterForPush() {
  // The exchange lets only the first call in; adding the listeners again would handle each token
  // and message twice.
  if (!std::exchange(isListening, true)) {
    auto& messaging = Services::Get<CloudMessaging>();
    messaging.onTokenReceived.AddListener(OnTokenReceived);
    messaging.onMessageReceived.AddListener(OnMessageReceived);
  }
  if (pushToken.empty() || playFabId.empty() || isRegistered || !GlobalsAccessor::NotificationsOn()) return;
  Log::Info("FIREBASE REGISTER FOR PUSH");
  Services::Get<BackendClient>().AndroidDevicePushNotificationRegistration(pushToken,
                                                                           {{}, OnPfAndroidReg, OnPfFail});
}

void PlayFabAndroidPushNotifications::UnregisterFromPush() {
  // RegisterForPush returns early while this is true, so it must be cleared before a later token
  // can be sent.
  isRegistered = false;
  // The deleted token must not be registered again: the next one that arrives is.
  pushToken.clear();
  Services::Get<CloudMessaging>().DeleteToken();
}

void PlayFabAndroidPushNotifications::OnTokenReceived(const std::string& token) {
  Log::Info("PlayFab: Received Registration Token");
  pushToken = token;
  FirebaseInitializer::WhenInitialized(RegisterForPush);
}

void PlayFabAndroidPushNotifications::OnMessageReceived(const PushMessage& message) {
  Log::Info("PlayFab: Received a new message from: " + message.from);
  // Emptied first, so that it holds a single message: a DATA line if there is data, then TITLE and
  // BODY if there is a notification.
  lastMsg.clear();
  if (!message.data.empty()) {
    Log::Info("PlayFab: Received a message with data:");
    for (const auto& [key, value] : message.data)
      Log::Info(fmt::format("PlayFab data element: {},{}", key, value));
    lastMsg += fmt::format("DATA: {}\n", nlohmann::json(message.data).dump());
  }
  if (message.notification) {
    Log::Info("PlayFab: Received a notification:");
    lastMsg += fmt::format("TITLE: {}\nBODY: {}\n", message.notification->title, message.notification->body);
  }
}
