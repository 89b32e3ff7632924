/*
 * Holds posted notifications by id and looks for due ones on two occasions: when the main thread
 * is pumped, and when the engine idles while away. Both lead to ShowDue, which is told whether the
 * player is away.
 */
#include "standins/notifications/notification_tray.h"

#include <stdexcept>

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/services.h"

NotificationTray::NotificationTray() {
  MainThread::OnPump.AddListener(this, [this] { ShowDue(false); });
  Engine::OnIdleWhileAway.AddListener(this, [this] { ShowDue(true); });
}

void NotificationTray::Post(int id, const std::string& channelId, Notification notification) {
  if (!channels.contains(channelId)) throw std::invalid_argument("no notification channel " + channelId);
  // An id that is already pending is replaced.
  pending[id] = std::move(notification);
}

void NotificationTray::ShowDue(bool isAway) {
  if (pending.empty()) return;
  const DateTime now = DateTime::Now();
  std::erase_if(pending, [&](const auto& entry) {
    const Notification& notification = entry.second;
    if (notification.fireTime > now) return false;
    if (isAway || notification.showInForeground) {
      Log::Info("Notification: " + notification.title + ": " + notification.text);
      Services::Get<Device>().ShowNotification(notification.title, notification.text);
    }
    // One that falls due in the foreground without showInForeground is dropped unseen, not kept
    // for later.
    return true;
  });
}
