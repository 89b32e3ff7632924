#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/event.h"

enum class LogType { Information, Warning, Error, Exception };

/// The engine's log, written to standard error.
class Log {
 public:
  static inline Event<std::string_view, LogType> OnMessage;

  static void Info(std::string_view message) { Write(message, LogType::Information); }
  static void Warning(std::string_view message) { Write(message, LogType::Warning); }
  static void Error(std::string_view message) { Write(message, LogType::Error); }

  /// Logs and counts a defect of the program itself: an escaped exception, a missing picture, sound item or
  /// animation state. The game goes on; a test fails.
  static void Fault(std::string_view message);
  static int FaultCount();

  /// Messages below this type still reach `OnMessage`, but are not printed.
  static void SetPrintThreshold(LogType type);

 private:
  static void Write(std::string_view message, LogType type);
};

/// Runs a callback of the game, and turns an exception that leaves it into a fault.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    Log::Fault(std::string("Uncaught exception: ") + error.what());
  }
}
