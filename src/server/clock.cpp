/*
 * Reads the system clock in whole milliseconds and prints such times as UTC text of fixed width
 * for four-digit years.
 */
#include "server/clock.h"

#include <fmt/format.h>

namespace server {

using namespace std::chrono;

Time SystemTime() { return floor<milliseconds>(system_clock::now()); }

std::string FormatTime(Time time) {
  const year_month_day day{floor<days>(time)};
  // Flooring to days, not truncating, keeps the time of day from going negative before 1970.
  const hh_mm_ss clock{time - floor<days>(time)};
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(day.year()),
                     static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                     clock.subseconds().count());
}

}  // namespace server
