/*
 * Checks how dates are written, read and moved between time zones. The zone and the clock belong
 * to the simulated device, so the results do not depend on the machine that runs the tests.
 */
#include "platform/device.h"
#include "platform/engine_fixture.h"
#include "platform/services.h"

namespace {

using DateTimeTest = EngineTest;

TEST_F(DateTimeTest, FormatsByPattern) {
  // A tick is 100 nanoseconds, so 1,200,000 of them are 0.12 seconds. F drops trailing zeros and
  // gives "12", while f keeps them and gives "120".
  const DateTime time = DateTime(2024, 3, 7, 0, 5, 9) + TimeSpan(1'200'000);
  EXPECT_EQ(time.ToString(), "03/07/2024 00:05:09");
  EXPECT_EQ(time.ToString("h:mmtt ss.FFFFFFF fff"), "12:05AM 09.12 120");
  EXPECT_EQ(DateTime().ToString("yyyy-MM-ddTHH:mm:ss.FFFZ"), "0001-01-01T00:00:00Z");
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  EXPECT_EQ(DateTime(9999, 12, 31).AddDays(1e300), DateTime::MaxValue());
}

TEST_F(DateTimeTest, ParsesIntoTheDevicesZone) {
  Services::Get<Device>().timeZone = TimeZone::Named("Europe/Berlin");
  // A text without a zone is taken as local time. One with a zone is converted: 12:00 at -05:30 is
  // 17:30 UTC, and 19:30 in Berlin's summer. Digits beyond the seventh decimal are cut off, and
  // impossible dates are refused instead of rolled over.
  const std::vector<std::pair<std::string, std::string>> cases{
      {" 3/7/2024 6:05 PM ", "2024-03-07 18:05:00"},
      {"2024-02-29", "2024-02-29 00:00:00"},
      {"2024-01-01T23:30:00.123456789Z", "2024-01-02 00:30:00.1234567"},
      {"2024-07-01T12:00:00-05:30", "2024-07-01 19:30:00"},
      {"25/03/2024", ""},
      {"2023-02-29", ""},
      {"2024-01-01T24:00", ""},
      {"2024-01-01 10:00.00", ""},
      {"", ""}};
  for (const auto& [text, expected] : cases) {
    const std::optional<DateTime> time = DateTime::TryParse(text);
    EXPECT_EQ(time ? time->ToString("yyyy-MM-dd HH:mm:ss.FFFFFFF") : "", expected) << text;
  }
  EXPECT_EQ(DateTime::TryParseExact("25/03/2024 1:02:03 PM", "dd/MM/yyyy h:mm:ss tt"),
            DateTime(2024, 3, 25, 13, 2, 3));
  EXPECT_FALSE(DateTime::TryParseExact("5/03/2024", "dd/MM/yyyy"));
}

TEST_F(DateTimeTest, TheBaseOffsetLeavesDaylightSavingOut) {
  auto& device = static_cast<SimulatedDevice&>(Services::Get<Device>());
  device.timeZone = TimeZone::Named("America/New_York");
  device.epoch = DateTime(2027, 7, 1, 12);
  // In July New York is four hours behind UTC, but its base offset remains five.
  EXPECT_EQ(DateTime::Now(), DateTime(2027, 7, 1, 8));
  EXPECT_EQ(DateTime::Now().ToUniversalTime(), device.epoch);
  EXPECT_EQ(TimeZone::Local().BaseUtcOffset(), TimeSpan::FromHours(-5));
}

}  // namespace
