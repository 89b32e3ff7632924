#pragma once

#include <string>
#include <string_view>

#include "platform/log.h"

/// The game's front to the engine's log.
namespace LogManager {

void Log(std::string_view log);

/// The log text kept in the plain settings.
std::string GetLogs();
void DeleteLogs();

}  // namespace LogManager

/// Repeats the engine's warnings, errors and exceptions through `LogManager`, once it is started.
namespace NativeLogsTracker {

void Init();
void HandleLog(std::string_view logString, std::string_view stackTrace, LogType type);

}  // namespace NativeLogsTracker
