#pragma once

#include <memory>
#include <string>

#include "services/notifications/notification_handlers.h"

namespace MobileGameFramework::Notifications {

/// Schedules and cancels local notifications by id. It does nothing until it is initialised.
class NotificationManager {
 public:
  static NotificationManager instance;

  void Init();
  /// A delay of 0 or less schedules nothing.
  void ScheduleNotification(const std::string& title, const std::string& text, int notificationID,
                            int delayInSeconds) const;
  void CancelNotification(int notificationID) const {
    notificationHandler->CancelNotification(notificationID);
  }
  void RequestNotificationPermission() const { notificationHandler->RequestNotificationPermission(); }
  void RevokeNotificationPermission() const { notificationHandler->RevokePermission(); }

 private:
  std::unique_ptr<INotificationHandler> notificationHandler = std::make_unique<NotificationHandlerIOS>();
};

}  // namespace MobileGameFramework::Notifications
