#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "platform/time_zone.h"

/// The kind of player that the game takes itself for.
enum class DevicePlatform { Android, FireOS, IOS, Editor };

enum class SleepTimeout { SystemSetting, NeverSleep };

struct DeviceInfo {
  DevicePlatform platform = DevicePlatform::Android;
  std::string model = "Simulated device";
  std::string operatingSystem = "Android OS 13 / API-33";
  int apiLevel = 33;
  std::string uniqueIdentifier = "simulated-device";
  std::string advertisingId;                        ///< Empty where there is none.
  std::map<std::string, std::string> launchExtras;  ///< Of the intent that started the app.
};

/// The machine that the game runs on. A service; the host implements it.
class Device {
 public:
  virtual ~Device() = default;

  DeviceInfo info;
  TimeZone timeZone;

  virtual DateTime UtcNow() const = 0;
  /// Whether there is any network path to the backend. Sends no traffic.
  virtual bool IsOnline() const = 0;
  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  /// Hands an http, https or mailto link to the browser or the mail client.
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void SetSleepTimeout(SleepTimeout timeout) = 0;
  /// Outside the game's window; does nothing where the desktop has no notifications.
  virtual void ShowNotification(const std::string& title, const std::string& text) = 0;
};

/// The device of a game without a window: its clock runs with the frames, and it records what it is asked.
class SimulatedDevice : public Device {
 public:
  /// The clock's reading when the engine started. Moving it sets the clock.
  DateTime epoch{2027, 1, 5, 12};
  bool online = true;
  std::string clipboard;
  std::vector<std::string> openedUrls;
  std::vector<std::pair<std::string, std::string>> shownNotifications;
  SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;

  DateTime UtcNow() const override;
  bool IsOnline() const override { return online; }
  std::string Clipboard() const override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void SetSleepTimeout(SleepTimeout timeout) override { sleepTimeout = timeout; }
  void ShowNotification(const std::string& title, const std::string& text) override {
    shownNotifications.emplace_back(title, text);
  }
};
