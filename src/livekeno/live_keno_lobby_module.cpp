/*
 * Keeps the lobby tile up to date from two sides. Events bring the connection state, the jackpots
 * and the winners, while `OnUpdate` works out the countdown each frame. The countdown begins only
 * once a winners answer has arrived, as `ShowTodaysWinners` makes the first call to
 * `RefreshDrawTimerCount`, which switches the timer on. Each pass sets the face first and the
 * icons second, since a win to announce hides what the face has just shown.
 */
#include "livekeno/live_keno_lobby_module.h"

#include <algorithm>

#include <fmt/format.h>

#include "backend/playfab_login.h"
#include "foundation/globals_accessor.h"
#include "foundation/qb_network.h"
#include "livekeno/live_keno.h"
#include "livekeno/live_keno_handler.h"
#include "livekeno/live_keno_server_adapter.h"
#include "livekeno/live_keno_server_data.h"
#include "livekeno/winner_entry_module.h"
#include "platform/text.h"

void LiveKenoLobbyModule::OnEnable() {
  ListenWhileEnabled(LiveKenoServerAdapter::OnGetTodaysWinners, &LiveKenoLobbyModule::SetupLeaderboard);
  ListenWhileEnabled(LiveKenoServerAdapter::OnJackpotDataReceived, &LiveKenoLobbyModule::SetupJackpot);
  ListenWhileEnabled(QBNetwork::OnInternetStateChanged, &LiveKenoLobbyModule::SetupConnectionState);
  ListenWhileEnabled(PlayFabLogin::OnLoggedIntoPlayfab, &LiveKenoLobbyModule::SetupConnectionState);
}

void LiveKenoLobbyModule::OnStart() {
  doRefreshTimer = false;
  ClearWinners();
  nextDrawTimerText->SetText("");
  winnerIcon->SetActive(false);
  ticketsEnteredIcon->SetActive(false);
  SetupConnectionState();
  SetupJackpot();
}

void LiveKenoLobbyModule::OnUpdate() {
  if (doRefreshTimer && LiveKenoHandler::hasConnection()) RefreshDrawTimerCount();
}

void LiveKenoLobbyModule::SetupConnectionState() {
  const bool connected = LiveKenoHandler::hasConnection();
  for (SceneObject* object : onlineContent) object->SetActive(connected);
  for (SceneObject* object : offlineContent) object->SetActive(!connected);
  if (connected) FetchWinnersOnce();
}

void LiveKenoLobbyModule::FetchWinnersOnce() {
  // Marked before the request goes out, so the calls made on each frame of a break lead to one
  // fetch.
  if (!std::exchange(hasFetchedWinners, true)) LiveKenoServerAdapter::GetTodaysWinners();
}

void LiveKenoLobbyModule::SetupJackpot() const {
  // The flag is static, so a tile created after the first report shows its jackpots from `OnStart`
  // without waiting for another event.
  jackpotSpinner->SetActive(!LiveKenoServerAdapter::ReceivedJackpots);
  if (!LiveKenoServerAdapter::ReceivedJackpots) return;
  for (SceneObject* object : jackpotContent) object->SetActive(true);
}

void LiveKenoLobbyModule::SetupLeaderboard(bool hasData) {
  ShowTodaysWinners(hasData);
  leaderboardSpinner->SetActive(!hasData);
}

void LiveKenoLobbyModule::ClearWinners() const {
  noWinnersText->SetActive(false);
  for (SceneObject* entry : winnerEntriesHolder->Children()) {
    entry->SetActive(false);  // it lasts until the end of the frame, and must not hold a place until then
    entry->Destroy();
  }
}

void LiveKenoLobbyModule::ShowTodaysWinners(bool gotWinners) {
  ClearWinners();
  if (!gotWinners) return;
  int index = 0;
  for (const LiveKenoWinnerData& winner :
       LiveKenoServerData::todaysWinners.value_or(std::vector<LiveKenoWinnerData>())) {
    winnerEntriesHolder->Instantiate(winnerEntryTemplate).Get<WinnerEntryModule>()->Init(winner, index++);
  }
  // Reached only with a successful answer, so a failed fetch is not shown as a day without
  // winners.
  noWinnersText->SetActive(index == 0);
  RefreshDrawTimerCount();
}

void LiveKenoLobbyModule::RefreshDrawTimerCount() {
  doRefreshTimer = true;
  const std::optional<DrawTimestamp> next = LiveKenoServerData::GetNextDraw();
  if (!next) return;
  // Clamped first, because converting a double beyond the range of int is undefined, and an unset
  // draw time lies billions of seconds back. The cast cuts towards zero: 0 covers the last second
  // before the draw and the first one after it.
  const auto seconds = static_cast<int>(std::clamp(LiveKenoHandler::RemainingTimeDouble(), -1e6, 1e6));
  RefreshFace(seconds);
  RefreshIcons(seconds, next->drawID);
}

void LiveKenoLobbyModule::RefreshFace(int seconds) {
  if (seconds < 0) {
    nextDrawTimerText->SetText("00:00");
    // Moves `nextDrawTime` on to the timetable's next draw, so the following frame counts down to
    // that one.
    LiveKenoHandler::GetNextDrawingTime(true);
    return;
  }
  // More time than a break lasts means that the previous draw is still being shown.
  const bool inBreak = seconds <= LiveKeno::kBreakSeconds;
  if (inBreak) {
    FetchWinnersOnce();
    nextDrawTimerText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
  } else if (!drawInProgressHolder->ActiveSelf()) {
    // The holder is still off on the first frame of a show, so the mark is cleared as the show
    // begins and the next break fetches the new winners.
    hasFetchedWinners = false;
  }
  drawInProgressHolder->SetActive(!inBreak);
  nextDrawHolder->SetActive(inBreak);
}

// Example with draw 50 next and 49 played: during the show of 49 the ticket icon is on and a win
// is held back; in the break the ticket icon goes off and the win may appear. Once tickets for 50
// are entered, the ticket icon is on throughout.
void LiveKenoLobbyModule::RefreshIcons(int seconds, int nextDrawID) const {
  const int played = GlobalsAccessor::LatestPlayedDrawID();
  const bool showRuns = seconds > LiveKeno::kBreakSeconds;
  // A win is not given away while its draw is still being shown.
  const bool announcesWin = LiveKenoHandler::hasUnclaimedWinnings && !(showRuns && played >= nextDrawID - 1);
  winnerIcon->SetActive(announcesWin);
  if (announcesWin) {
    drawInProgressHolder->SetActive(false);
    nextDrawHolder->SetActive(false);
  }
  // At 0 seconds the timetable may already name the following draw while the countdown still
  // stands at the old one. The last condition keeps the icon from flickering off in that moment.
  ticketsEnteredIcon->SetActive(played == nextDrawID ||
                                (played == nextDrawID - 1 && (showRuns || seconds == 0)));
}
