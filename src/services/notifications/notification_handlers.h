#pragma once

#include <string>

namespace MobileGameFramework::Notifications {

class INotificationHandler {
 public:
  virtual ~INotificationHandler() = default;

  virtual void ScheduleNotification(const std::string& title, const std::string& text, int notificationID,
                                    int delayInSeconds) = 0;
  virtual void CancelNotification(int notificationID) = 0;
  virtual void RequestNotificationPermission() = 0;
  virtual void RevokePermission() = 0;
};

/// Posts local notifications on one channel, and registers for push messages with the permission.
class NotificationHandlerAndroid : public INotificationHandler {
 public:
  void ScheduleNotification(const std::string& title, const std::string& text, int notificationID,
                            int delayInSeconds) override;
  void CancelNotification(int notificationID) override;
  void RequestNotificationPermission() override;
  void RevokePermission() override;
};

/// There are no notifications on iOS and in the editor.
class NotificationHandlerIOS : public INotificationHandler {
 public:
  void ScheduleNotification(const std::string&, const std::string&, int, int) override {}
  void CancelNotification(int) override {}
  void RequestNotificationPermission() override {}
  void RevokePermission() override {}
};

}  // namespace MobileGameFramework::Notifications
