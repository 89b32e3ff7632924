/*
 * Passes messages on to the engine's log and manages a log text kept in the settings. After
 * `Init`, the tracker listens to the engine and repeats the graver messages.
 */
#include "foundation/log_manager.h"

#include <fmt/format.h>

#include "platform/settings.h"

namespace {

constexpr std::string_view kLogsKey = "locallogs";

}  // namespace

// The leading colons are needed, as a plain `Log` would find this function.
void LogManager::Log(std::string_view log) { ::Log::Info(log); }

std::string LogManager::GetLogs() { return Settings::GetString(kLogsKey); }

void LogManager::DeleteLogs() { Settings::SetString(kLogsKey, ""); }

void NativeLogsTracker::Init() {
  Log::OnMessage.AddListener([](std::string_view message, LogType type) { HandleLog(message, "", type); });
}

void NativeLogsTracker::HandleLog(std::string_view logString, std::string_view stackTrace, LogType type) {
  // Repeats are written as information, so dropping that level keeps them from being repeated
  // again.
  if (type == LogType::Information) return;
  const char* name = type == LogType::Warning ? "Warning" : type == LogType::Error ? "Error" : "Exception";
  LogManager::Log(fmt::format("Device Log ({}) = {} --- STACKTRACE = {}", name, logString, stackTrace));
}
