/*
 * Carries out notification requests on Android through the platform's notification center. Local
 * notifications are posted under the caller's id, and the same id cancels them. Asking for
 * permission also starts the registration for push messages, and revoking ends that registration.
 */
#include "services/notifications/notification_handlers.h"

#include "foundation/globals_accessor.h"
#include "platform/cloud_messaging.h"
#include "platform/log.h"
#include "platform/notification_center.h"
#include "platform/services.h"
#include "services/analytics/firebase_initializer.h"
#include "services/notifications/play_fab_android_push_notifications.h"

namespace MobileGameFramework::Notifications {
namespace {

// Android 13 and later ask the user for this permission at run time.
constexpr std::string_view kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr Color kAccent = Color::Hex(0xffcf00);

}  // namespace

void NotificationHandlerAndroid::ScheduleNotification(const std::string& title, const std::string& text,
                                                      int notificationID, int delayInSeconds) {
  const NotificationChannel channel{"0", "Default Channel", "Generic notifications",
                                    NotificationChannel::Importance::High};
  auto& center = Services::Get<NotificationCenter>();
  // Android 8 and later show no notification whose channel is unknown, so the channel is
  // registered before the post.
  center.RegisterChannel(channel);
  center.Post(notificationID, channel.id,
              {.title = title,
               .text = text,
               .fireTime = DateTime::Now().AddSeconds(delayInSeconds),
               .color = kAccent,
               .smallIcon = "default_icon",
               .largeIcon = "large_icon",
               .autoCancel = true,
               .intentData = std::to_string(notificationID),
               .showInForeground = false});
}

void NotificationHandlerAndroid::CancelNotification(int notificationID) {
  Log::Info("Cancel Notification: " + std::to_string(notificationID));
  Services::Get<NotificationCenter>().Cancel(notificationID);
}

void NotificationHandlerAndroid::RequestNotificationPermission() {
  if (!GlobalsAccessor::NotificationsOn()) return;
  auto& center = Services::Get<NotificationCenter>();
  if (!center.HasPermission(kPermission)) center.RequestPermission(kPermission);
  // This can send only a token that has already arrived. RequestToken then asks for one, and
  // OnTokenReceived runs the registration again when it comes.
  FirebaseInitializer::WhenInitialized(PlayFabAndroidPushNotifications::RegisterForPush);
  Services::Get<CloudMessaging>().RequestToken();
}

// Ends the push registration only; the Android permission and the local notifications already
// posted stay as they are.
void NotificationHandlerAndroid::RevokePermission() { PlayFabAndroidPushNotifications::UnregisterFromPush(); }

}  // namespace MobileGameFramework::Notifications
