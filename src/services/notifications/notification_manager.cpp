/*
 * Forwards notification requests to the handler that Init picks by platform: Android and Fire OS
 * share one, while iOS and the editor get one that does nothing.
 */
#include "services/notifications/notification_manager.h"

#include "services/framework/handler_creator.h"

namespace MobileGameFramework::Notifications {

NotificationManager NotificationManager::instance;

void NotificationManager::Init() {
  // A platform that this table does not list makes the lookup throw std::out_of_range.
  notificationHandler = CreatePlatformHandler<INotificationHandler>({
      {CurrentPlatform::IOS, HandlerCreator<NotificationHandlerIOS>::Create},
      {CurrentPlatform::ANDROID, HandlerCreator<NotificationHandlerAndroid>::Create},
      {CurrentPlatform::FIREOS, HandlerCreator<NotificationHandlerAndroid>::Create},
      {CurrentPlatform::EDITOR, HandlerCreator<NotificationHandlerIOS>::Create},
  });
}

void NotificationManager::ScheduleNotification(const std::string& title, const std::string& text,
                                               int notificationID, int delayInSeconds) const {
  // Callers count on this check: a free gift that is already claimable arrives with a delay of 0.
  if (delayInSeconds > 0)
    notificationHandler->ScheduleNotification(title, text, notificationID, delayInSeconds);
}

}  // namespace MobileGameFramework::Notifications
