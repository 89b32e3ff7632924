#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/log.h"

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

/// Takes named events with typed parameters, and the log of the crash reports. A service.
class AnalyticsService {
 public:
  static constexpr std::string_view kAvailable = "Available";

  virtual ~AnalyticsService() = default;

  virtual void SetLogLevel(LogType level) = 0;
  /// Answers once, on any thread, with the name of a status. Nothing below may be called before `kAvailable`.
  virtual void CheckAndFixDependencies(std::function<void(std::string status)> onAnswer) = 0;

  virtual void CreateDefaultApp() = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void LogForCrashReport(const std::string& line) = 0;
};
