#pragma once

#include <string_view>

#include "platform/device.h"

/// The player's own machine.
class DesktopDevice : public Device {
 public:
  /// `server` is the backend's URL, or empty for the embedded one.
  explicit DesktopDevice(std::string_view server);

  DateTime UtcNow() const override { return SystemTime(); }
  bool IsOnline() const override;
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
  void OpenUrl(const std::string& url) override;
  void SetSleepTimeout(SleepTimeout timeout) override;
  void ShowNotification(const std::string& title, const std::string& text) override;

  static DateTime SystemTime();

 private:
  bool needsNetwork;
};
