#pragma once

#include <optional>
#include <string_view>

#include "platform/date_time.h"

/// Reads stored dates, in whichever of the known forms they were written.
namespace DateParser {

/// Tries the general parse and then the fixed formats. A text marked as UTC is turned into local time.
std::optional<DateTime> TryParse(std::string_view text);

/// Warns and gives the minimum date when nothing fits.
DateTime Parse(std::string_view text);

}  // namespace DateParser
