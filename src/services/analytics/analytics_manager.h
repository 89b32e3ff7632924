/*
 * Declares the interface through which analytics events are sent, and the manager that owns one
 * implementation of it. The manager checks the token and then forwards to the matching overload of
 * its handler.
 */
#pragma once

#include <memory>
#include <string>

#include "services/framework/configurations.h"

namespace MobileGameFramework::Analytics {

class IAnalyticsHandler {
 public:
  // Needed because the manager's `unique_ptr` destroys the handler through this base.
  virtual ~IAnalyticsHandler() = default;

  virtual void Init(const AnalyticsConfiguration& configuration) = 0;
  virtual void TrackEvent(const std::string& eventID) = 0;
  virtual void TrackEvent(const std::string& eventID, float value) = 0;
  virtual void TrackEvent(const std::string& eventID, int value) = 0;
};

/// Sends attribution events by token, once it is initialised. An empty token throws `std::invalid_argument`.
class AnalyticsManager {
 public:
  static AnalyticsManager instance;

  void Init(const AnalyticsConfiguration& configuration);
  void TrackEvent(const std::string& eventID) const;
  // A `double` such as 4.99 is ambiguous between this overload and the `int` one, so pass 4.99f.
  void TrackEvent(const std::string& eventID, float value) const;
  void TrackEvent(const std::string& eventID, int value) const;

 private:
  bool CanTrack(const std::string& eventID) const;

  // Null until `Init`.
  std::unique_ptr<IAnalyticsHandler> analyticsHandler;
};

}  // namespace MobileGameFramework::Analytics
