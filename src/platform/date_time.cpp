/*
 * Turns ticks into calendar fields and text, and text back into ticks. Both parsers move a
 * `Scanner` along the text and collect what it says in `Fields`, whose defaults stand for what the
 * text leaves out. `Resolve` then checks the ranges and computes the ticks, for the constructor
 * from calendar fields as well. Formatting and exact parsing cut their patterns with the same
 * `NextToken`, so both see the same tokens.
 */
#include "platform/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/device.h"
#include "platform/services.h"

namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr int kFractionDigits = 7;
constexpr sys_days kFirstDay = std::chrono::year{1} / 1 / 1;

// Ticks are never negative, so the division rounds down to the start of the day.
year_month_day CalendarDate(DateTime time) {
  return kFirstDay + std::chrono::days(time.Ticks() / TimeSpan::kTicksPerDay);
}

/// What a text says about a moment, not yet checked.
struct Fields {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::int64_t fraction = 0;
  std::optional<bool> afternoon;
  std::optional<TimeSpan> utcOffset;

  std::optional<DateTime> Resolve(DateTime::Zoned zoned) const {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) ||
        !within(hour, 0, afternoon ? 12 : 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
      return std::nullopt;
    }
    const year_month_day date = std::chrono::year{year} / month / day;
    // The ranges above let 31 April through, and 29 February in any year; this catches them.
    if (!date.ok()) return std::nullopt;

    // On a 12-hour clock 12 counts as 0: 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15.
    const int dayHour = afternoon ? hour % 12 + (*afternoon ? 12 : 0) : hour;
    const DateTime time((sys_days(date) - kFirstDay).count() * TimeSpan::kTicksPerDay +
                        (dayHour * 3600 + minute * 60 + second) * TimeSpan::kTicksPerSecond + fraction);
    // Without a zone the reading is returned as it stands, and `zoned` has no effect.
    if (!utcOffset) return time;
    // An offset tells how far the text's clock is ahead of UTC: 10:00 at +02:00 is 08:00 UTC.
    const DateTime utc = time - *utcOffset;
    return zoned == DateTime::Zoned::ToUtc ? utc : utc.ToLocalTime();
  }
};

/// Reads a text from the front. A read that fails takes nothing.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest(text) {}

  bool AtEnd() const { return rest.empty(); }
  // When only digits remain the search finds no end, and `min` turns that into the length of the
  // rest.
  std::size_t DigitsAhead() const { return std::min(rest.find_first_not_of("0123456789"), rest.size()); }

  bool Take(std::string_view literal) {
    if (!rest.starts_with(literal)) return false;
    rest.remove_prefix(literal.size());
    return true;
  }

  void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size())); }

  // Stops at `maxDigits` even if more digits follow: with a limit of 2, "123" gives 12 and leaves
  // "3" for the next read.
  bool Number(int& value, std::size_t minDigits, std::size_t maxDigits) {
    const std::size_t digits = std::min(DigitsAhead(), maxDigits);
    if (digits < minDigits) return false;
    value = 0;
    for (const char digit : rest.substr(0, digits)) value = value * 10 + (digit - '0');
    rest.remove_prefix(digits);
    return true;
  }

  /// The digits after a point, as ticks.
  bool Fraction(std::int64_t& ticks, std::size_t minDigits, std::size_t maxDigits) {
    const std::size_t digits = std::min(DigitsAhead(), maxDigits);
    if (digits < minDigits) return false;
    ticks = 0;
    // Pads to seven places, so "25" gives 2500000 ticks, a quarter of a second. Digits beyond the
    // seventh are taken from the text but not counted.
    for (std::size_t i = 0; i < kFractionDigits; ++i) ticks = ticks * 10 + (i < digits ? rest[i] - '0' : 0);
    rest.remove_prefix(digits);
    return true;
  }

  bool Designator(std::optional<bool>& afternoon) {
    if (Take("AM") || Take("am"))
      afternoon = false;
    else if (Take("PM") || Take("pm"))
      afternoon = true;
    return afternoon.has_value();
  }

 private:
  std::string_view rest;
};

/// Takes the next token off a pattern: a run of one character, or a point with the F's that follow it.
std::string_view NextToken(std::string_view& pattern) {
  const std::size_t from = pattern.starts_with(".F") ? 1 : 0;
  // "yyyy-MM" yields "yyyy", "-" and "MM" in turn. For ".FFF" the run is measured from the first
  // F, which keeps the point in the token. The pattern must not be empty, since its first
  // character is read.
  const std::string_view token = pattern.substr(0, pattern.find_first_not_of(pattern[from], from));
  pattern.remove_prefix(token.size());
  return token;
}

std::string FormatToken(DateTime time, std::string_view token) {
  const auto padded = [&](int value) { return fmt::format("{:0{}}", value, token.size()); };
  // Padding to seven digits comes before the cut, so that 500000 ticks with two digits read "05".
  // The rest is cut off, not rounded.
  const auto fraction = [&](std::size_t digits) {
    return fmt::format("{:07}", time.Ticks() % TimeSpan::kTicksPerSecond).substr(0, digits);
  };
  // The last character decides, since a token of F's may begin with a point.
  switch (token.back()) {
    case 'y': return padded(token.size() > 2 ? time.Year() : time.Year() % 100);
    case 'M': return padded(time.Month());
    case 'd': return padded(time.Day());
    case 'H': return padded(time.Hour());
    // Shows 0 as 12 and 13 as 1: (0 + 11) % 12 + 1 is 12, and (13 + 11) % 12 + 1 is 1.
    case 'h': return padded((time.Hour() + 11) % 12 + 1);
    case 'm': return padded(time.Minute());
    case 's': return padded(time.Second());
    case 't': return time.Hour() < 12 ? "AM" : "PM";
    case 'f': return fraction(token.size());
    case 'F': {
      const std::string text = token[0] == '.' ? "." + fraction(token.size() - 1) : fraction(token.size());
      // ".2500" becomes ".25". If only zeros and the point are there, the search returns `npos`,
      // which plus 1 wraps to 0 and leaves an empty text.
      return text.substr(0, text.find_last_not_of(".0") + 1);
    }
    default: return std::string(token);
  }
}

bool ScanToken(Scanner& scanner, std::string_view token, Fields& fields) {
  // A single letter accepts one or two digits, a double one exactly two.
  const auto number = [&](int& value) { return scanner.Number(value, token.size(), 2); };
  switch (token.back()) {
    case 'y': return scanner.Number(fields.year, 4, 4);
    case 'M': return number(fields.month);
    case 'd': return number(fields.day);
    case 'H':
    case 'h': return number(fields.hour);
    case 'm': return number(fields.minute);
    case 's': return number(fields.second);
    case 't': return scanner.Designator(fields.afternoon);
    case 'f': return scanner.Fraction(fields.fraction, token.size(), token.size());
    case 'F':
      if (token[0] != '.') return scanner.Fraction(fields.fraction, 0, token.size());
      // A missing point counts as a match and leaves the fraction at zero, so texts from which
      // formatting dropped it can be read back.
      return !scanner.Take(".") || scanner.Fraction(fields.fraction, 0, token.size() - 1);
    // Records a zero offset, then goes on to match the letter itself like any other literal.
    case 'Z': fields.utcOffset = TimeSpan(); [[fallthrough]];
    default: return scanner.Take(token);
  }
}

bool ScanDate(Scanner& scanner, Fields& fields) {
  const auto separator = [&] { return scanner.Take("/") || scanner.Take("-"); };
  const auto monthAndDay = [&] {
    return scanner.Number(fields.month, 1, 2) && separator() && scanner.Number(fields.day, 1, 2);
  };
  // Four digits in front mean that the year leads, as in 2024-03-05; otherwise it must come last,
  // as in 3/5/2024.
  if (scanner.DigitsAhead() == 4) return scanner.Number(fields.year, 4, 4) && separator() && monthAndDay();
  return monthAndDay() && separator() && scanner.Number(fields.year, 4, 4);
}

bool ScanTime(Scanner& scanner, Fields& fields) {
  if (!scanner.Number(fields.hour, 1, 2) || !scanner.Take(":") || !scanner.Number(fields.minute, 1, 2))
    return false;
  if (scanner.Take(":")) {
    if (!scanner.Number(fields.second, 1, 2)) return false;
    // Seconds and fraction are optional, but a point needs at least one digit after it.
    if (scanner.Take(".") && !scanner.Fraction(fields.fraction, 1, scanner.DigitsAhead())) return false;
  }
  scanner.SkipBlanks();
  // The result is ignored because the text may do without AM or PM.
  scanner.Designator(fields.afternoon);
  return true;
}

bool ScanZone(Scanner& scanner, Fields& fields) {
  if (scanner.Take("Z")) {
    fields.utcOffset = TimeSpan();
  } else if (const int sign = scanner.Take("+") ? 1 : scanner.Take("-") ? -1 : 0; sign != 0) {
    int hours = 0;
    int minutes = 0;
    if (!scanner.Number(hours, 1, 2) || hours > 14) return false;
    // The minutes may follow a colon, follow directly or be absent: "+05:30" and "+0530" both give
    // 330 minutes in all, and "+5" gives 300. After a colon two digits are required.
    if (!scanner.Number(minutes, scanner.Take(":") ? 2 : 0, 2) || minutes > 59) return false;
    // The sign covers hours and minutes together, so "-05:30" is -330 minutes.
    fields.utcOffset = TimeSpan::FromMinutes(sign * (hours * 60 + minutes));
  }
  return true;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  constexpr double kLongest = 10'000 * 366 * 86400.0;
  if (std::isnan(seconds)) return {};
  // In two parts, since a double can't count a long span's ticks exactly.
  double whole = 0;
  // Clamping before the cast keeps the ticks within 64 bits: the limit is about 3.2e18 ticks, and
  // the type holds about 9.2e18.
  const double fraction = std::modf(std::clamp(seconds, -kLongest, kLongest), &whole);
  return TimeSpan(static_cast<std::int64_t>(whole) * kTicksPerSecond +
                  std::llround(fraction * kTicksPerSecond));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // No offset is filled in, so the choice of `Zoned` makes no difference here.
  const std::optional<DateTime> time = Fields{year, month, day, hour, minute, second}.Resolve(Zoned::ToUtc);
  if (!time) throw std::out_of_range("there is no such date and time");
  ticks = time->ticks;
}

DateTime DateTime::UtcNow() { return Services::Get<Device>().UtcNow(); }

int DateTime::Year() const { return static_cast<int>(CalendarDate(*this).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day())); }

int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DateTime DateTime::ToLocalTime() const { return *this + TimeZone::Local().UtcOffset(*this); }

DateTime DateTime::ToUniversalTime() const {
  const TimeZone zone = TimeZone::Local();
  // The offset is looked up by UTC, which is not known yet, so the inner lookup gives an estimate
  // and the outer one uses it. Say the offset goes from +1 to +2 hours at 01:00 UTC: for 01:30
  // local the inner lookup gives +2, the estimate is 23:30 the day before, its offset is +1, and
  // the result is 00:30 UTC.
  return *this - zone.UtcOffset(*this - zone.UtcOffset(*this));
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) text += FormatToken(*this, NextToken(pattern));
  return text;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern,
                                                Zoned zoned) {
  Scanner scanner(text);
  Fields fields;
  while (!pattern.empty()) {
    if (!ScanToken(scanner, NextToken(pattern), fields)) return std::nullopt;
  }
  // Text left over after the pattern makes the parse fail.
  return scanner.AtEnd() ? fields.Resolve(zoned) : std::nullopt;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, Zoned zoned) {
  Scanner scanner(text);
  Fields fields;
  scanner.SkipBlanks();
  if (!ScanDate(scanner, fields)) return std::nullopt;
  scanner.SkipBlanks();
  // A date alone will do, but a "T" or a digit after it commits the text to a full time.
  if ((scanner.Take("T") || scanner.DigitsAhead() > 0) && !ScanTime(scanner, fields)) return std::nullopt;
  scanner.SkipBlanks();
  if (!ScanZone(scanner, fields)) return std::nullopt;
  scanner.SkipBlanks();
  return scanner.AtEnd() ? fields.Resolve(zoned) : std::nullopt;
}
