#pragma once

#include <optional>
#include <span>
#include <vector>

#include "livekeno/live_keno_records.h"

/// The server's latest answers.
class LiveKenoServerData {
 public:
  /// In order of time; empty before the first answer.
  static inline std::vector<DrawTimestamp> drawsTimetable;
  static inline std::optional<std::vector<LiveKenoWinnerData>> todaysWinners;
  /// The last that arrived, which may be of any draw and have no balls yet.
  static inline LiveKenoDrawOutcome drawOutcome;

  /// The part of the timetable that is still to come.
  static std::span<const DrawTimestamp> FutureDraws();
  static std::optional<DrawTimestamp> GetNextDraw();
  static std::optional<DrawTimestamp> GetLastDraw();
  static std::optional<DrawTimestamp> GetTimestamp(int drawID);
};
