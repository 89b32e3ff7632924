#pragma once

#include <string_view>

#include "platform/date_time.h"

namespace date {
class time_zone;
}

/// A zone of the system's time zone database. The default is UTC.
class TimeZone {
 public:
  TimeZone() = default;

  /// For a name such as "Europe/Berlin". Throws when there is no such zone.
  static TimeZone Named(std::string_view name);
  /// The zone that the machine is set to, or UTC when that can't be told.
  static TimeZone OfMachine();
  /// The device's zone.
  static TimeZone Local();

  TimeSpan UtcOffset(DateTime utc) const;
  /// The present offset without daylight saving.
  TimeSpan BaseUtcOffset() const;

 private:
  explicit TimeZone(const date::time_zone* zone) : zone(zone) {}

  const date::time_zone* zone = nullptr;
};
