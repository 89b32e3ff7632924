#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/events.h"
#include "platform/date_time.h"
#include "platform/time_zone.h"

enum class TimerFormat {
  HoursMinutesSeconds_Alphabetical,  ///< "1h 02m 05s"
  HoursMinutes_Alphabetical,         ///< "1h 02m "
  MinutesSeconds_Alphabetical,       ///< "02m 05s"
  HoursMinutesSeconds,               ///< "1:02:05"
};

/// The game's clock: the device's, corrected by the server's time, so that setting the device's earns
/// nothing.
class QBTime {
 public:
  /// Raised with `Now`, and then `OnGotServerTime`, at each answer of the server.
  static inline TimeEvent OnServerTimeReceived;
  static inline Event<> OnGotServerTime;

  /// To be called once, before the first scene loads.
  static void OnGameStarted();

  /// Local standard time, fixed within a frame. Asks for the server's time while there is none.
  static DateTime Now();
  static DateTime UtcNow() { return DateTime::UtcNow() - utcOffset; }
  static DateTime Today() { return (DateTime::Now() - offset).Date(); }
  static DateTime NowOffline() { return DateTime::Now(); }
  static DateTime UTCToLocalTimeStamp(DateTime utc) { return utc + localTimeZone.BaseUtcOffset(); }

  static bool HasReceivedServerTime() { return hasReceivedServerTime; }
  static bool IsRequestingTimeFromServer() { return isRequestingTimeFromServer; }
  /// Forgets the last answer and asks again, unless a request is under way.
  static void GetServerTime();
  /// Calls `action` as soon as the server's time is known, which may be at once.
  static void CheckServerTime(Action action);
  /// Takes the server's answer. `Now` follows it from the next frame on.
  static void ReceiveServerTime(DateTime serverUtc);

  /// Whole seconds, and never less than 0: until an instant given in 100 ns since 1970 UTC, until a wait is
  /// over (0 for one that has not begun), or until `end`.
  static int GetRemainingSeconds(std::int64_t ticks);
  static int GetRemainingSeconds(DateTime current, DateTime started, double waitSeconds);
  static int GetRemainingSeconds(DateTime current, DateTime end);

  static std::string FormatTimeForTimer(double seconds, TimerFormat format);
  /// Shows days and hours only when there are any.
  static std::string FormatTimeForDynamicTimer(double seconds);

  /// Logs an error and gives the device's date when the text is missing or fits no format.
  static DateTime Parse(std::optional<std::string_view> text);
  static std::string Serialize(DateTime time) { return time.ToString(); }
  static std::string DateTimeListToString(const std::vector<DateTime>& times);
  static std::optional<std::vector<DateTime>> StringToDateTimeList(std::string_view text);
  /// From milliseconds since 1970.
  static DateTime ParseFromTicks(double milliseconds);
  /// Writes `Now` to a plain setting.
  static void SetTimer(std::string_view key);

 private:
  static void RequestServerTime();
  static void OnServerTimeError(std::string_view errorReport);

  static inline TimeSpan offset;     // the device's local time less the server's
  static inline TimeSpan utcOffset;  // the same in UTC
  static inline TimeZone localTimeZone;
  static inline bool hasReceivedServerTime = false;
  static inline bool isRequestingTimeFromServer = false;
  static inline bool isWaitingForInternetConnection = false;
  static inline std::int64_t nowFrameCount = -1;
  static inline DateTime now;
};
