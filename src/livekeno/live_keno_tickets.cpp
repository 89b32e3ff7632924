// The ticket side of the live scene's controller: wins, resuming a played draw, and autoplay.

#include "backend/playfab_user_data.h"
#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "keno/cash_logic.h"
#include "keno/not_enough_credits_message.h"
#include "livekeno/add_ticket_popup.h"
#include "livekeno/checkout_tickets_overlay.h"
#include "livekeno/draw_finished_bottom_ui.h"
#include "livekeno/live_keno.h"
#include "livekeno/live_keno_handler.h"
#include "livekeno/live_keno_server_adapter.h"
#include "livekeno/live_keno_server_data.h"
#include "livekeno/live_keno_ticket_holder.h"
#include "livekeno/ticket_purchase.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/scene_object.h"

namespace {

void ShowAll(const std::vector<SceneObject*>& objects, bool shown) {
  for (SceneObject* object : objects) object->SetActive(shown);
}

/// The middle of "<player>-<draw>-<slot>".
int DrawOf(const std::string& ticketID) {
  // The inner search finds the last dash and the outer one, starting just before it, finds the
  // dash ahead of the draw. In "AB-12-417-3" these stand at 9 and 5, so the text from 6 on is
  // "417-3", and stoi stops at the dash with 417. Dashes in the player's part therefore do no
  // harm.
  return std::stoi(ticketID.substr(ticketID.rfind('-', ticketID.rfind('-') - 1) + 1));
}

/// Each tier goes to the first ticket of a draw that earns it.
double TakeJackpot(int drawID, int hits) {
  const std::optional<JackpotType> tier = protocol::JackpotForHits(hits);
  // The sets are keyed by the draw before the ticket's own: a ticket of draw 417 plays for the
  // values stored under 416. GotServerTickets stores under the same key.
  const auto atStake = LiveKenoHandler::jackpotValueSets.find(drawID - 1);
  if (!tier || PlayFabUserData::IsBanned() || atStake == LiveKenoHandler::jackpotValueSets.end()) return 0;

  double& won = tier == JackpotType::Minor   ? LiveKeno::wonMinorJackpotValue
                : tier == JackpotType::Major ? LiveKeno::wonMajorJackpotValue
                                             : LiveKeno::wonGrandJackpotValue;
  // A value above 0 doubles as the mark that the tier is taken, so a second ticket with the same
  // hits gets 0. It has to be back at 0 before another draw's wins are added.
  if (won > 0) return 0;
  won = atStake->second.Of(*tier);
  // A draw that was on show before still yields its jackpot for the total, but is not counted a
  // second time in the stored number of jackpots.
  if (won > 0 && !DrawFinishedBottomUI::WasShownBefore(drawID)) {
    GlobalsAccessor::SetMegaJackpotsWon(GlobalsAccessor::MegaJackpotsWon() + 1);
  }
  return won;
}

/// A stored draw of which the server knows no tickets would stand in the way of every purchase.
void ForgetPlayedDrawIfUnknown() {
  const int drawID = GlobalsAccessor::LatestPlayedDrawID();
  if (drawID <= 0) return;
  LiveKenoServerAdapter::FindEnteredTickets(
      drawID, [drawID, player = PlayFabUserData::PlayFabId](const auto& entered) {
        // The answer comes later, when another draw may have been played or another player logged
        // in, so both are compared with what was captured at the request.
        const bool isCurrent =
            GlobalsAccessor::LatestPlayedDrawID() == drawID && PlayFabUserData::PlayFabId == player;
        // An answer without a value proves nothing and leaves the id alone; only a list that is
        // there and empty clears it.
        if (isCurrent && entered && entered->empty()) GlobalsAccessor::SetLatestPlayedDrawID(0);
      });
}

}  // namespace

void LiveKeno::AddTicketWin(const std::string& ticketID, double ticketWin, int hits) {
  if (ticketWin <= 0) return;
  // Ticket win and jackpot count as one win: 50 with a jackpot of 1000 enters the statistic as
  // 1050 and raises winTickets by one.
  const double win = ticketWin + TakeJackpot(DrawOf(ticketID), hits);
  CashLogic::CheckForBiggestWinStat(win);
  totalWin += win;
  ++winTickets;
}

void LiveKeno::CheckServerTickets() {
  const int drawID = GlobalsAccessor::LatestPlayedDrawID();
  // With no played draw there is nothing to ask for, so the check is reported as finished at once.
  if (drawID <= 0) return LiveKenoServerAdapter::GotServerTicketsFinished();
  LiveKenoServerAdapter::GotServerTickets = false;
  LiveKenoServerAdapter::GetTicketsFromServer(drawID);
}

void LiveKeno::GotServerTickets(const std::vector<LiveKenoTicketData>& tickets,
                                const std::vector<int>& winningNumbers, const JackpotValues& jackpotValues) {
  // This also guards the call of front below, which needs at least one ticket.
  if (tickets.empty()) return ForgetPlayedDrawIfUnknown();
  const int drawID = tickets.front().drawNumber;
  // A slow answer can be about a draw that is claimed by now, or whose result is on show.
  if (drawID != GlobalsAccessor::LatestPlayedDrawID() || DrawFinishedBottomUI::isActive) return;

  // BuyRecentTickets compares this with the next draw, so autoplay does not buy again for a draw
  // whose tickets were just restored.
  hasBoughtTicketsForRoundID = drawID;
  liveKenoTicketHolder->MergeTickets(tickets);
  // An entry that is already there wins over the server's values, since try_emplace does not
  // overwrite.
  if (!winningNumbers.empty()) LiveKenoHandler::jackpotValueSets.try_emplace(drawID - 1, jackpotValues);

  // A show can also have ended before the tickets came.
  const bool isOver = drawID < LiveKenoHandler::GetLatestDrawID(false) || drawID == afterDrawingCalledForID;
  // The result is played only if the draw is over, its numbers are known and it is payable. With
  // 418 as the latest draw, 417 is over; with 417 as the latest, it is over only if its show has
  // already ended here.
  if (!isOver || winningNumbers.empty() || !TicketPurchase::IsPayable(drawID))
    return liveKenoTicketHolder->Init(true);

  liveKenoTicketHolder->Init(true, winningNumbers);
  // Cleared only now, because isOver above still had to compare it with the draw.
  afterDrawingCalledForID = 0;
  AfterDrawing(drawID, winningNumbers, true);
}

void LiveKeno::BuyRecentTickets() {
  const std::optional<DrawTimestamp> next = LiveKenoServerData::GetNextDraw();
  if (!next || awaitingServerResponse || hasBoughtTicketsForRoundID == next->drawID) return;
  const std::vector<LiveKenoTicketData> recent = GlobalsAccessor::RecentLiveKenoTickets();
  if (recent.empty()) return Log::Info("no recent Tickets");
  if (TicketPurchase::CostOf(recent) > GlobalsAccessor::Cash()) {
    Log::Info("not enough cash to submit tickets!");
    // The message has to come first, as SetAutoplay sets the number of games played back to 0.
    NotEnoughCreditsMessage::ShowAutoStop(autoGamesPlayed);
    return instance->SetAutoplay(false);
  }

  CheckoutTicketsOverlay& checkout = *AddTicketPopup::instance->checkoutTicketsOverlay;
  // Nothing has been changed up to here, so a refusal leaves autoplay on and the count as it was,
  // and a later call can try again.
  if (!checkout.CanSend(next->drawID, static_cast<int>(recent.size()))) return;
  ++autoGamesPlayed;
  AddTicketPopup::instance->ClearCheckoutTickets();
  checkout.RepeatRecentTickets(next->drawID);
  // Raised before sending, so that the check at the top turns away further calls while the
  // purchase is pending.
  awaitingServerResponse = true;
  checkout.SendPendingTickets();
}

void LiveKeno::SetAutoplay(bool on) {
  LiveKenoAutoplay = on;
  autoGamesPlayed = 0;
  ShowAll(autoplayIcons, on);
  if (!on) liveKenoTicketHolder->RefreshBottomUI();
}

void LiveKeno::AutoPlayButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  SetAutoplay(!LiveKenoAutoplay);
  if (!LiveKenoAutoplay) return;
  // An earlier routine would hide the new tooltips too soon: started at 0 s and again at 3 s, the
  // first would switch them off at 4 s, after one second.
  tooltipRoutine.Stop();
  tooltipRoutine = StartRoutine(ShowTooltip());
}

Routine LiveKeno::ShowTooltip() {
  ShowAll(autoPlayTooltips, true);
  co_await Seconds{4};
  ShowAll(autoPlayTooltips, false);
}
