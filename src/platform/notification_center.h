#pragma once

#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/date_time.h"

struct NotificationChannel {
  enum class Importance { Low, Default, High };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
};

struct Notification {
  std::string title;
  std::string text;
  DateTime fireTime;  ///< On the device's local clock.
  Color color;
  std::string smallIcon;
  std::string largeIcon;
  bool autoCancel = false;
  std::string intentData;
  bool showInForeground = true;
};

/// The device's local notifications, and the permission to post them. A service.
class NotificationCenter {
 public:
  virtual ~NotificationCenter() = default;

  virtual bool HasPermission(std::string_view permission) const = 0;
  virtual void RequestPermission(std::string_view permission) = 0;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Replaces a pending notification of the same id. The channel must be registered.
  virtual void Post(int id, const std::string& channelId, Notification notification) = 0;
  virtual void Cancel(int id) = 0;
};
