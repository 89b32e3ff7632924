/*
 * Looks up offsets in the time zone database, converting ticks to whole seconds on the way in and
 * seconds to ticks on the way out. A null zone stands for UTC and yields a zero offset.
 */
#include "platform/time_zone.h"

#include <cstdlib>

#include <date/tz.h>

#include "platform/device.h"
#include "platform/log.h"
#include "platform/services.h"

namespace {

date::sys_seconds ToSystemTime(DateTime utc) {
  return date::sys_seconds(
      std::chrono::seconds((utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond));
}

TimeSpan ToSpan(std::chrono::seconds offset) { return TimeSpan(offset.count() * TimeSpan::kTicksPerSecond); }

}  // namespace

TimeZone TimeZone::Named(std::string_view name) { return TimeZone(date::locate_zone(name)); }

TimeZone TimeZone::OfMachine() {
  try {
    const char* variable = std::getenv("TZ");
    if (!variable || !*variable) return TimeZone(date::current_zone());
    // A TZ value may start with a colon, which isn't part of the zone's name: ":Europe/Berlin" is
    // looked up as "Europe/Berlin".
    return Named(variable[0] == ':' ? variable + 1 : variable);
  } catch (const std::exception& error) {
    Log::Warning(std::string("The time zone is unknown; using UTC: ") + error.what());
    return {};
  }
}

TimeZone TimeZone::Local() { return Services::Get<Device>().timeZone; }

TimeSpan TimeZone::UtcOffset(DateTime utc) const {
  return zone ? ToSpan(zone->get_info(ToSystemTime(utc)).offset) : TimeSpan();
}

TimeSpan TimeZone::BaseUtcOffset() const {
  if (!zone) return {};
  // The system's database tells that daylight saving is on, but not by how much; the period before does.
  const date::sys_info now = zone->get_info(ToSystemTime(DateTime::UtcNow()));
  // One second before the present period lies in the one before it: in a Berlin summer, at two
  // hours, that gives the winter's one hour.
  return ToSpan(now.save.count() == 0 ? now.offset
                                      : zone->get_info(now.begin - std::chrono::seconds(1)).offset);
}
