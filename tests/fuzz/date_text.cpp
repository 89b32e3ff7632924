// Dates as stored and as the server writes them. The first line of the input is also tried as a pattern,
// for the rest and for writing the dates that were read.

#include <cstdlib>

#include "foundation/date_parser.h"
#include "simulated_device.h"

namespace {

void Use(DateTime date, std::string_view pattern) {
  static_cast<void>(date.ToString());
  static_cast<void>(date.ToString(pattern));
  static_cast<void>(date.ToLocalTime().ToUniversalTime());
  static_cast<void>(date.AddDays(1).AddSeconds(-1));
  // A date written in the round-trip form reads back as itself.
  const std::string written = date.ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
  const auto read = DateTime::TryParseExact(written, "yyyy-MM-ddTHH:mm:ss.fffffff");
  if (!read || *read != date) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ProvideSimulatedDevice();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t newline = input.find('\n');
  const std::string_view pattern = input.substr(0, newline);
  const std::string_view text = newline == input.npos ? input : input.substr(newline + 1);

  for (const std::string_view candidate : {input, text}) {
    if (const auto date = DateParser::TryParse(candidate)) Use(*date, pattern);
    if (const auto date = DateTime::TryParse(candidate, DateTime::Zoned::ToUtc)) Use(*date, pattern);
  }
  if (const auto date = DateTime::TryParseExact(text, pattern)) Use(*date, pattern);
  if (const auto date = DateTime::TryParseExact(text, pattern, DateTime::Zoned::ToUtc)) Use(*date, pattern);
  return 0;
}
