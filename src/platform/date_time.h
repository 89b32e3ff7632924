#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A length of time, in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

  /// Rounded to a tick and limited to ten thousand years; NaN gives zero.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds) { return FromSeconds(milliseconds / 1000); }
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  constexpr std::int64_t Ticks() const { return ticks; }

  // The whole parts, as a clock shows them; each has the span's sign.
  constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

  constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }

 private:
  std::int64_t ticks = 0;
};

/// A reading of a calendar and a clock, from the year 1 to 9999; arithmetic stops at those ends. It carries
/// no zone: whoever holds one knows whether it is UTC or local. The default is the minimum.
class DateTime {
 public:
  /// What a parser does with a text that names its zone, by "Z" or an offset.
  enum class Zoned { ToLocal, ToUtc };

  constexpr DateTime() = default;
  /// Ticks of 100 ns since 0001-01-01 00:00.
  constexpr explicit DateTime(std::int64_t ticks)
      : ticks(ticks < 0           ? 0
              : ticks > kMaxTicks ? kMaxTicks
                                  : ticks) {}
  /// Throws for a date or a time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr DateTime MinValue() { return {}; }
  static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
  static constexpr DateTime UnixEpoch() { return DateTime(719'162 * TimeSpan::kTicksPerDay); }

  /// The device's clock, uncorrected.
  static DateTime UtcNow();
  static DateTime Now() { return UtcNow().ToLocalTime(); }
  static DateTime Today() { return Now().Date(); }

  constexpr std::int64_t Ticks() const { return ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  constexpr int Hour() const { return TimeOfDay().Hours(); }
  constexpr int Minute() const { return TimeOfDay().Minutes(); }
  constexpr int Second() const { return TimeOfDay().Seconds(); }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::kTicksPerDay); }
  constexpr DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  /// Between UTC and the device's zone, daylight saving included.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  /// Patterns know yyyy, MM, dd, HH, hh, mm, ss (a single letter drops the leading zero), tt for AM or PM,
  /// f for a digit of the second's fraction, and F for one that is left out when zero, its point with it.
  /// Any other character stands for itself. No text depends on the machine's locale.
  std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;
  /// A "Z" in the pattern marks the text as UTC.
  static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern,
                                               Zoned zoned = Zoned::ToLocal);
  /// Reads month/day/year and ISO 8601 dates, each with an optional time, fraction, AM or PM, and zone.
  static std::optional<DateTime> TryParse(std::string_view text, Zoned zoned = Zoned::ToLocal);

  constexpr auto operator<=>(const DateTime&) const = default;
  constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.Ticks()); }
  constexpr DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.Ticks()); }
  constexpr TimeSpan operator-(DateTime earlier) const { return TimeSpan(ticks - earlier.ticks); }

 private:
  static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

  std::int64_t ticks = 0;
};
