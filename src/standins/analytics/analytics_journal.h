#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "platform/analytics_service.h"
#include "platform/attribution_service.h"

/// Writes analytics and attribution events to a file, a line of JSON each, and none while collection is off.
/// Nothing leaves the machine. A full file replaces "<name>.old", so the two together stay bounded.
class AnalyticsJournal : public AnalyticsService, public AttributionService {
 public:
  explicit AnalyticsJournal(std::filesystem::path path, std::uintmax_t maxBytes = 1 << 20)
      : path(std::move(path)), maxBytes(maxBytes) {}

  void SetLogLevel(LogType) override {}
  void CheckAndFixDependencies(std::function<void(std::string)> onAnswer) override {
    onAnswer(std::string(kAvailable));
  }
  void CreateDefaultApp() override {}
  void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  void LogForCrashReport(const std::string& line) override;

  void Start(AttributionConfig config) override;
  void TrackEvent(const AttributionEvent& event) override;

 private:
  void Write(const nlohmann::ordered_json& fields);
  void Open();

  std::filesystem::path path;
  std::uintmax_t maxBytes;
  std::ofstream file;
  std::uintmax_t size = 0;
  bool isCollecting = true;
  bool isAttributing = false;
};
