#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace server {

using Time = std::chrono::sys_time<std::chrono::milliseconds>;
using Clock = std::function<Time()>;

Time SystemTime();

/// ISO 8601 in UTC, such as "2027-01-05T12:00:00.000Z".
std::string FormatTime(Time time);

}  // namespace server
