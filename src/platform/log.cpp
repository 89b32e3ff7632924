/*
 * Prints messages from the threshold upwards and forwards each one to the listeners, whatever its
 * type. Faults take the same path but are counted first.
 */
#include "platform/log.h"

#include <array>
#include <cstdio>
#include <utility>

#include <fmt/format.h>

#include "platform/frame_clock.h"

namespace {

int faultCount = 0;
LogType printThreshold = LogType::Information;
bool forwarding = false;

}  // namespace

void Log::Fault(std::string_view message) {
  ++faultCount;
  Write(message, LogType::Exception);
}

int Log::FaultCount() { return faultCount; }

void Log::SetPrintThreshold(LogType type) { printThreshold = type; }

void Log::Write(std::string_view message, LogType type) {
  if (type >= printThreshold) {
    // In the order of LogType, whose value is the index.
    static constexpr std::array kLabels{"info", "warning", "error", "FAULT"};
    const std::string line =
        fmt::format("[{:9.3f}] {}: {}\n", FrameClock::RealTime(), kLabels[static_cast<int>(type)], message);
    std::fwrite(line.data(), 1, line.size(), stderr);  // unlike fmt::print, never throws on a full disk
  }
  // A message logged by a listener is printed but not forwarded, which prevents endless recursion.
  // The same holds for the fault that Guarded logs when a listener throws.
  if (std::exchange(forwarding, true)) return;  // a listener may log in its turn
  Guarded([&] { OnMessage.Invoke(message, type); });
  forwarding = false;
}
