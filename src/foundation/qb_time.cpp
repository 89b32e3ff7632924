/*
 * Derives the game's time from the device's clock less an offset measured at the server's last
 * answer. `Now` drives the requests: while no answer has come, it asks again in each new frame in
 * which it is called, unless a request is running. An answer sets the offsets and then wakes those
 * waiting in `CheckServerTime`. When offline, the request waits for the network's change event
 * instead. The rest turns times into remaining seconds, timer texts and stored lists.
 */
#include "foundation/qb_time.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "backend/playfab_user_data.h"
#include "foundation/date_parser.h"
#include "foundation/qb_network.h"
#include "foundation/qb_serialize.h"
#include "platform/backend_client.h"
#include "platform/frame_clock.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace {

int WholeSeconds(double seconds) {
  // The limit comes before the cast, because casting a double beyond the range of int is
  // undefined. NaN fails the comparison and gives 0.
  return seconds > 0 ? static_cast<int>(std::min<double>(seconds, std::numeric_limits<int>::max())) : 0;
}

}  // namespace

void QBTime::OnGameStarted() {
  // Must be set before the first answer, as `ReceiveServerTime` uses the zone to compute `offset`.
  localTimeZone = TimeZone::Local();
  hasReceivedServerTime = false;
}

DateTime QBTime::Now() {
  if (nowFrameCount != FrameClock::FrameCount()) {
    // Noted before the request, so that a `Now` called from within it returns the cached time and
    // does not enter here again.
    nowFrameCount = FrameClock::FrameCount();
    if (!hasReceivedServerTime && !isRequestingTimeFromServer) RequestServerTime();
    now = DateTime::Now() - offset;
  }
  return now;
}

void QBTime::GetServerTime() {
  if (isRequestingTimeFromServer) return;
  // Cleared even if the request cannot start, so that `Now` keeps trying. The old offsets stay in
  // use until the next answer.
  hasReceivedServerTime = false;
  RequestServerTime();
}

void QBTime::CheckServerTime(Action action) {
  if (hasReceivedServerTime) {
    action();
  } else {
    // Only waits; the request itself comes from `Now` or `GetServerTime`.
    EventExtension::AddSingleCallListener(OnServerTimeReceived, std::move(action));
  }
}

void QBTime::RequestServerTime() {
  if (!QBNetwork::InternetReachable || PlayFabUserData::AccountDeleted()) {
    // The flag keeps repeated calls from `Now` from adding a listener each time.
    if (!std::exchange(isWaitingForInternetConnection, true)) {
      EventExtension::AddSingleCallListener(QBNetwork::OnInternetStateChanged, RequestServerTime);
    }
    return;
  }
  isWaitingForInternetConnection = false;
  BackendClient* backend = Services::Find<BackendClient>();
  // No request is marked as running, so a later frame's `Now` tries again.
  if (!backend || !backend->IsClientLoggedIn()) return;
  isRequestingTimeFromServer = true;
  backend->GetTime(
      {.onSuccess = [](const GetTimeResult& result) { ReceiveServerTime(result.Time); },
       .onError = [](const PlayFabError& error) { OnServerTimeError(error.GenerateErrorReport()); }});
}

void QBTime::ReceiveServerTime(DateTime serverUtc) {
  isRequestingTimeFromServer = false;
  // Holds daylight saving time as well as the clock's error. With a device at 15:05 summer time, a
  // server at 13:00 UTC and a base offset of one hour, it is 15:05 - 14:00 = 1:05, while
  // `utcOffset` is 5 minutes.
  offset = DateTime::Now() - UTCToLocalTimeStamp(serverUtc);
  utcOffset = DateTime::UtcNow() - serverUtc;
  // Set before the events, so that a listener calling `CheckServerTime` is served at once and
  // `Now` sends no new request.
  hasReceivedServerTime = true;
  OnServerTimeReceived.Invoke(Now());
  OnGotServerTime.Invoke();
}

void QBTime::OnServerTimeError(std::string_view errorReport) {
  Log::Error(fmt::format("Error while getting Time from Playfab Server: \n{}", errorReport));
  isRequestingTimeFromServer = false;
  RequestServerTime();
}

int QBTime::GetRemainingSeconds(std::int64_t ticks) {
  return GetRemainingSeconds(UtcNow(), DateTime::UnixEpoch() + TimeSpan(ticks));
}

int QBTime::GetRemainingSeconds(DateTime current, DateTime started, double waitSeconds) {
  // With a wait of 60 seconds and 45.5 passed, 14.5 remain and 14 is returned.
  return current < started ? 0 : WholeSeconds(waitSeconds - (current - started).TotalSeconds());
}

int QBTime::GetRemainingSeconds(DateTime current, DateTime end) {
  return WholeSeconds((end - current).TotalSeconds());
}

std::string QBTime::FormatTimeForTimer(double seconds, TimerFormat format) {
  const int whole = WholeSeconds(seconds);
  // Hours are not wrapped at a day: 90061 seconds read "25h 01m 01s".
  const int h = whole / 3600;
  const int m = whole / 60 % 60;
  const int s = whole % 60;
  switch (format) {
    case TimerFormat::HoursMinutesSeconds_Alphabetical: return fmt::format("{}h {:02}m {:02}s", h, m, s);
    case TimerFormat::HoursMinutes_Alphabetical: return fmt::format("{}h {:02}m ", h, m);
    case TimerFormat::MinutesSeconds_Alphabetical: return fmt::format("{:02}m {:02}s", m, s);
    default: return fmt::format("{}:{:02}:{:02}", h, m, s);
  }
}

std::string QBTime::FormatTimeForDynamicTimer(double seconds) {
  const TimeSpan span(WholeSeconds(seconds) * TimeSpan::kTicksPerSecond);
  // 93784 seconds read "1d 2h 03m ", 7384 read "2h 03m " and 184 read "03m 04s".
  if (span.Days() > 0) return fmt::format("{}d {}h {:02}m ", span.Days(), span.Hours(), span.Minutes());
  return FormatTimeForTimer(seconds, span.Hours() > 0 ? TimerFormat::HoursMinutes_Alphabetical
                                                      : TimerFormat::MinutesSeconds_Alphabetical);
}

DateTime QBTime::Parse(std::optional<std::string_view> text) {
  if (!text) Log::Info("DATE TIME STRING IS NULL!!!");
  if (const auto parsed = DateParser::TryParse(text.value_or(""))) return *parsed;
  Log::Error(fmt::format("Could not parse: {}", text.value_or("")));
  return DateTime::Today();
}

std::string QBTime::DateTimeListToString(const std::vector<DateTime>& times) {
  std::vector<std::string> texts;
  texts.reserve(times.size());
  for (const DateTime time : times) texts.push_back(Serialize(time));
  return QBSerialize::Serialize(texts, ",");
}

std::optional<std::vector<DateTime>> QBTime::StringToDateTimeList(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::vector<DateTime> times;
  for (const std::string& piece : QBSerialize::DeserializeToFields(text, ',')) {
    // An empty piece keeps its place as `MinValue`, so later dates do not move up.
    times.push_back(piece.empty() ? DateTime::MinValue() : Parse(piece));
  }
  return times;
}

DateTime QBTime::ParseFromTicks(double milliseconds) {
  // An infinite value is taken as 0 and gives the start of 1970.
  return DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(std::isinf(milliseconds) ? 0 : milliseconds);
}

void QBTime::SetTimer(std::string_view key) { Settings::SetString(key, Serialize(Now())); }
