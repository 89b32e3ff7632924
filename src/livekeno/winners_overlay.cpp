/*
 * Rebuilds a headed list of winner rows from cached draw results or from the day's winners. The
 * public methods pick a heading and a source, and `Fill` replaces the old rows. Once `Fill` has
 * run, a draw or ball without winners no longer changes what is shown.
 */
#include "livekeno/winners_overlay.h"

#include <fmt/format.h>

#include "livekeno/live_keno_handler.h"
#include "livekeno/live_keno_server_data.h"
#include "livekeno/winner_entry_module.h"
#include "platform/text.h"

namespace {

constexpr const char* kLiveHeading = "Live Winners";

/// None for a draw or a ball that is not cached.
std::span<const LiveKenoWinnerData> WinnersAsOf(int drawID, int drawIndex) {
  // The span views the cached winners without owning them, so callers use it up at once.
  const auto rounds = LiveKenoHandler::outcomeSets.find(drawID);
  if (rounds == LiveKenoHandler::outcomeSets.end()) return {};
  if (drawIndex < 0 || drawIndex >= std::ssize(rounds->second)) return {};
  return rounds->second[drawIndex].winners;
}

}  // namespace

void WinnersOverlay::ShowTodaysWinners() {
  Fill("Today's Winners", LiveKenoServerData::todaysWinners.value_or(std::vector<LiveKenoWinnerData>()));
}

void WinnersOverlay::ShowCurrentWinners() {
  const int drawID = LiveKenoHandler::lastDrawID;
  // Balls count from 0, so the last one carries the draw's final winners.
  const auto winners = WinnersAsOf(drawID, protocol::kBallsPerDraw - 1);
  if (!winners.empty()) Fill(fmt::format("#{} Winners", drawID), winners);
}

void WinnersOverlay::ShowLiveWinners() {
  ClearWinners();
  currentHeaderDescription->SetText(kLiveHeading);
}

void WinnersOverlay::SetCurrentWinnersState(int drawID, int drawIndex) {
  if (const auto winners = WinnersAsOf(drawID, drawIndex); !winners.empty()) {
    Fill(kLiveHeading, winners);
  } else if (!firstSetupDone) {
    // Only until the first fill, so that the list does not start out blank.
    ShowTodaysWinners();
  }
}

void WinnersOverlay::ClearWinners() {
  currentHeaderDescription->SetText("");
  for (SceneObject* row : contentHolder->Children()) {
    row->SetActive(false);  // or it would be drawn once more, beside the new rows
    row->Destroy();
  }
}

void WinnersOverlay::Fill(std::string heading, std::span<const LiveKenoWinnerData> winners) {
  ClearWinners();
  // Must follow `ClearWinners`, which blanks the heading too.
  currentHeaderDescription->SetText(std::move(heading));
  for (int index = 0; const LiveKenoWinnerData& winner : winners) {
    contentHolder->Instantiate(winnerEntryTemplate).Get<WinnerEntryModule>()->Init(winner, index++);
  }
  firstSetupDone = true;
}
