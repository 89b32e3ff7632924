/*
 * Turns text into a date by trying the platform's general parse first and then the fixed patterns
 * in turn; Parse builds on TryParse and swaps a failure for a warning and the minimum date.
 */
#include "foundation/date_parser.h"

#include <string>

#include "platform/log.h"

namespace DateParser {
namespace {

// The first pattern that fits wins. Month-first stands before day-first, so here "03/04/2024" is 4
// March, while "25/04/2024" fails as month 25 and falls through to the day-first rows.
constexpr std::string_view kDefaultDateTimeFormats[] = {
    "MM/dd/yyyy HH:mm:ss",         "MM/dd/yyyy h:mm:ss tt",
    "MM/dd/yyyy hh:mm:ss tt",      "MM/dd/yyyy",
    "dd/MM/yyyy HH:mm:ss",         "dd/MM/yyyy h:mm:ss tt",
    "dd/MM/yyyy hh:mm:ss tt",      "dd/MM/yyyy",
    "yyyy-MM-ddTHH:mm:ss.FFFFFFZ", "yyyy-MM-ddTHH:mm:ss.FFFFZ",
    "yyyy-MM-ddTHH:mm:ss.FFFZ",    "yyyy-MM-ddTHH:mm:ss.FFZ",
    "yyyy-MM-ddTHH:mm:ssZ",        "yyyy-MM-dd HH:mm:ssZ",
    "yyyy-MM-dd HH:mm:ss.FFFFFF",  "yyyy-MM-dd HH:mm:ss.FFFF",
    "yyyy-MM-dd HH:mm:ss.FFF",     "yyyy-MM-dd HH:mm:ss.FF",
    "yyyy-MM-dd HH:mm:ss",         "yyyy-MM-dd HH:mm.ss.FFFF",
    "yyyy-MM-dd HH:mm.ss.FFF",     "yyyy-MM-dd HH:mm.ss.FF",
    "yyyy-MM-dd HH:mm.ss",
};

}  // namespace

std::optional<DateTime> TryParse(std::string_view text) {
  if (const auto parsed = DateTime::TryParse(text)) return parsed;
  for (const std::string_view format : kDefaultDateTimeFormats) {
    if (const auto parsed = DateTime::TryParseExact(text, format)) return parsed;
  }
  return std::nullopt;
}

DateTime Parse(std::string_view text) {
  if (const auto parsed = TryParse(text)) return *parsed;
  Log::Warning("Could not parse: " + std::string(text));
  return DateTime::MinValue();
}

}  // namespace DateParser
