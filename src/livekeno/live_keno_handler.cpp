/*
 * Keeps the draw ids, the time of the next draw and the outcomes in static state that other
 * classes read. A timetable sets the ids; from then on each frame looks up the next future draw
 * and asks for the outcome of the one before it. Answers come back through the adapter's events
 * and are stored by draw id. A requested id stays in `currentlyAwaitingDraws` until its outcome is
 * stored or a failure clears the list, which keeps the polling from asking twice.
 */
#include "livekeno/live_keno_handler.h"

#include <algorithm>

#include <fmt/format.h>

#include "backend/backend.h"
#include "backend/login_handler.h"
#include "backend/playfab_user_data.h"
#include "foundation/globals_accessor.h"
#include "foundation/qb_network.h"
#include "foundation/qb_time.h"
#include "foundation/singleton.h"
#include "livekeno/live_keno.h"
#include "livekeno/live_keno_server_adapter.h"
#include "livekeno/live_keno_server_data.h"
#include "livekeno/ticket_purchase.h"
#include "lobby/popups/connection_error_popup.h"
#include "platform/frame_clock.h"

namespace {}  // namespace

bool LiveKenoHandler::hasConnection() { return QBNetwork::InternetReachable && HasBackendSession(); }

void LiveKenoHandler::OnEnable() {
  // A later handler subscribes to nothing, so its `hasReceivedTimetable` stays false and its
  // `OnUpdate` returns at once. Otherwise each answer would be handled twice.
  if (instance) return;
  ListenWhileEnabled(LiveKenoServerAdapter::OnGetDrawsTimetable,
                     &LiveKenoHandler::HasReceivedCurrentTimetable);
  ListenWhileEnabled(LiveKenoServerAdapter::OnGetDrawsTimetable, &LiveKenoHandler::GetNextDrawingTime);
  ListenWhileEnabled(LiveKenoServerAdapter::OnGetDrawOutcome, &LiveKenoHandler::SaveDrawNumbersToDict);
  ListenWhileEnabled(LoginHandler::OnApplicationFocusHandled, &LiveKenoHandler::LoadTimeTable);
}

void LiveKenoHandler::OnStart() {
  BecomeSingleton(instance, this);
  LoadTimeTable();
}

void LiveKenoHandler::LoadTimeTable() {
  if (hasConnection()) LiveKenoServerAdapter::GetDrawTimetables();
}

// With draw 50 next, the last draw becomes 49 and the outcomes of 48 and 49 are requested; 48 also
// brings the jackpots that tickets of 49 are paid from. `previousLastDrawID` is set as well, so
// that `OnUpdate` does not announce the start of a round that had already passed.
void LiveKenoHandler::HasReceivedCurrentTimetable(bool state) {
  const std::optional<DrawTimestamp> next = LiveKenoServerData::GetNextDraw();
  if (!state || !next) return;
  nextDrawID = next->drawID;
  previousLastDrawID = lastDrawID = next->drawID - 1;
  RequestDrawOutcome(next->drawID - 2);
  RequestDrawOutcome(next->drawID - 1);
  hasReceivedTimetable = true;
  TicketPurchase::SettleIfInDoubt();
  // If both outcomes were cached, no answer will come to raise the event.
  if (HasNoRequestsPending()) OnAllDrawRequestsFinished.Invoke();
}

void LiveKenoHandler::GetNextDrawingTime(bool state) {
  if (!state) return ConnectionErrorPopup::Show(ConnectionErrorPopup::ErrorState::TimetableRequestGame);
  if (const std::optional<DrawTimestamp> next = LiveKenoServerData::GetNextDraw()) {
    nextDrawTime = next->timestamp;
    nextDrawID = next->drawID;
    lastDrawID = next->drawID - 1;
  }
}

void LiveKenoHandler::OnUpdate() {
  if (!hasReceivedTimetable || !HasBackendSession())
    return;  // logged out, each frame's request would fail at once
  RenewTimetableIfShort();

  const std::optional<DrawTimestamp> next = LiveKenoServerData::GetNextDraw();
  if (!next) return;
  const int passed = next->drawID - 1;
  // This runs each frame, so a draw that is stored or already asked for must end here.
  if (drawNumbersSets.contains(passed) || std::ranges::count(currentlyAwaitingDraws, passed) > 0) return;
  // Outside the live scene only a draw that the player took part in is fetched.
  if (!liveGameplayActive && GlobalsAccessor::LatestPlayedDrawID() != passed) return;
  // The exchange lets the event out once per draw, even when a failed request is cleared and sent
  // again on a later frame.
  if (std::exchange(previousLastDrawID, passed) != passed) OnRoundStartRequest.Invoke();
  RequestDrawOutcome(passed);
}

void LiveKenoHandler::RenewTimetableIfShort() {
  // Must not exceed `kEnoughDraws` in `GetDrawTimetables`, which otherwise answers from the draws
  // at hand and fetches nothing.
  constexpr std::size_t kFewDraws = 100;
  constexpr double kRenewalPause = 60;
  if (FrameClock::RealTime() < nextRenewal) return;
  const std::span<const DrawTimestamp> future = LiveKenoServerData::FutureDraws();
  if (future.size() > kFewDraws) return;

  // Early in a break, since a new timetable resets what a show that is starting or running counts on.
  if (!future.empty()) {
    // With no future draw left this window does not apply, and the timetable is renewed at any
    // moment, though still at most once per `kRenewalPause`.
    const double remaining = (future.front().timestamp - QBTime::UtcNow()).TotalSeconds();
    if (remaining > LiveKeno::kBreakSeconds - 20 || remaining < LiveKeno::kBreakSeconds / 2) return;
  }
  nextRenewal = FrameClock::RealTime() + kRenewalPause;
  LoadTimeTable();
}

void LiveKenoHandler::RequestDrawOutcome(int drawID) {
  if (drawNumbersSets.contains(drawID) || std::ranges::count(currentlyAwaitingDraws, drawID) > 0) return;
  IsRequestingNumbers = true;
  // Listed before the call, because the adapter can give up at once, and its failure event then
  // clears the list. Added afterwards, the id would stay pending and never be asked for again.
  currentlyAwaitingDraws.push_back(drawID);
  LiveKenoServerAdapter::GetDrawOutcome(drawID);
}

void LiveKenoHandler::SaveDrawNumbersToDict(bool state) {
  if (!state) {
    // The event does not tell which draw failed, so all pending ones are dropped; `OnUpdate` can
    // ask again for the one that has just passed.
    ClearRemainingRequests();
    return ConnectionErrorPopup::Show(ConnectionErrorPopup::ErrorState::OutcomeRequest);
  }

  const LiveKenoDrawOutcome outcome = LiveKenoServerData::drawOutcome;
  // `back()` needs at least one round, which holds because the adapter reports success only for an
  // outcome that has rounds. The winners as of the last ball are the final ones.
  const std::vector<LiveKenoWinnerData>& winners = outcome.roundsList.back().winners;
  if (GlobalsAccessor::LatestPlayedDrawID() == outcome.drawID &&
      std::ranges::count(winners, PlayFabUserData::PlayFabId, &LiveKenoWinnerData::playfabID) > 0) {
    hasUnclaimedWinnings = true;
  }
  outcomeSets.try_emplace(outcome.drawID, outcome.roundsList);
  SaveJackpots(outcome);
  // A repeated answer for a stored draw ends here and does not raise the finished event again.
  if (!drawNumbersSets.try_emplace(outcome.drawID, outcome.Numbers()).second) return;

  std::erase(currentlyAwaitingDraws, outcome.drawID);
  if (HasNoRequestsPending()) {
    OnAllDrawRequestsFinished.Invoke();
    IsRequestingNumbers = false;
  }
}

// Nothing is announced until two draws are known. The first report then takes the highest draw id,
// since answers may arrive in either order: if 49 comes before 48, it is still 49 that is
// reported. Later reports carry the entry just stored.
void LiveKenoHandler::SaveJackpots(const LiveKenoDrawOutcome& outcome) {
  const auto [stored, isNew] = jackpotValueSets.try_emplace(outcome.drawID, outcome.jackpotValues);
  if (!isNew || jackpotValueSets.size() < 2) return;
  const bool isFirstReport = !std::exchange(LiveKenoServerAdapter::ReceivedJackpots, true);
  const auto& [drawID, values] = isFirstReport ? *jackpotValueSets.rbegin() : *stored;
  LiveKenoServerAdapter::OnJackpotDataReceived.Invoke(drawID, values);
}

// With draw 50 next, 48 and 49 stay, the two that a new timetable asks for. `jackpotValueSets` is
// not trimmed.
void LiveKenoHandler::ClearUpSets() {
  const auto isOld = [](const auto& entry) { return entry.first < nextDrawID - 2; };
  std::erase_if(drawNumbersSets, isOld);
  std::erase_if(outcomeSets, isOld);
}

int LiveKenoHandler::GetLatestDrawID(bool ignoreTime) {
  const std::optional<DrawTimestamp> next = LiveKenoServerData::GetNextDraw();
  if (!next) return ignoreTime ? lastDrawID : nextDrawID;
  // Must come before `RemainingTimeDouble`, which reads it. With draw 50 next, more than
  // `kBreakSeconds` left means that 49 is still being shown.
  nextDrawTime = next->timestamp;
  return ignoreTime || RemainingTimeDouble() > LiveKeno::kBreakSeconds ? next->drawID - 1 : next->drawID;
}

double LiveKenoHandler::RemainingTimeDouble() { return (nextDrawTime - QBTime::UtcNow()).TotalSeconds(); }

std::string LiveKenoHandler::RemainingTime(bool onlySeconds) {
  if (nextDrawTime == DateTime::MinValue()) return "-";
  // Held at zero, so that a draw time just passed reads "00:00" and not a negative time.
  const TimeSpan left = std::max(nextDrawTime - QBTime::UtcNow(), TimeSpan());
  return onlySeconds ? std::to_string(left.Ticks() / TimeSpan::kTicksPerSecond)
                     : fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
}

bool LiveKenoHandler::IsFutureDraw(int drawID) {
  const std::optional<DrawTimestamp> draw = LiveKenoServerData::GetTimestamp(drawID);
  return draw && draw->timestamp > QBTime::UtcNow();
}
