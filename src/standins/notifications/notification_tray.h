#pragma once

#include <map>
#include <set>

#include "platform/notification_center.h"
#include "platform/ref.h"

/// Keeps the pending notifications while the game runs, and hands each to the desktop when it falls due.
class NotificationTray : public NotificationCenter, public Tracked {
 public:
  NotificationTray();

  // A desktop asks for no permission.
  bool HasPermission(std::string_view) const override { return true; }
  void RequestPermission(std::string_view) override {}

  void RegisterChannel(const NotificationChannel& channel) override { channels.insert(channel.id); }
  void Post(int id, const std::string& channelId, Notification notification) override;
  void Cancel(int id) override { pending.erase(id); }

  const std::map<int, Notification>& Pending() const { return pending; }

 private:
  void ShowDue(bool isAway);

  std::set<std::string> channels;
  std::map<int, Notification> pending;
};
