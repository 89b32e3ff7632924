/*
 * Answers questions about the timetable by searching the shared vector anew each time.
 */
#include "livekeno/live_keno_server_data.h"

#include <algorithm>

#include "foundation/qb_time.h"

std::span<const DrawTimestamp> LiveKenoServerData::FutureDraws() {
  // A draw whose time is exactly now counts as past. The search is binary, so it relies on the
  // order of time, and the span is valid only until the vector changes.
  return {std::ranges::upper_bound(drawsTimetable, QBTime::UtcNow(), {}, &DrawTimestamp::timestamp),
          drawsTimetable.end()};
}

std::optional<DrawTimestamp> LiveKenoServerData::GetNextDraw() {
  const std::span<const DrawTimestamp> future = FutureDraws();
  return future.empty() ? std::nullopt : std::optional(future.front());
}

std::optional<DrawTimestamp> LiveKenoServerData::GetLastDraw() {
  return drawsTimetable.empty() ? std::nullopt : std::optional(drawsTimetable.back());
}

std::optional<DrawTimestamp> LiveKenoServerData::GetTimestamp(int drawID) {
  const auto found = std::ranges::find(drawsTimetable, drawID, &DrawTimestamp::drawID);
  return found == drawsTimetable.end() ? std::nullopt : std::optional(*found);
}
