/*
 * Runs the ticket preparation popup on top of two overlays, the checkout and the editor.
 * `PlusPressed` opens one of them, and their events refresh the sums at the top. Prepared tickets
 * wait in `pendingCheckoutTickets`, and a refused purchase puts its tickets back there. When a
 * draw starts, a notice appears, and its button closes everything.
 */
#include "livekeno/add_ticket_popup.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/audio_names.h"
#include "foundation/number_converter.h"
#include "keno/rules_popup.h"
#include "keno/selection_info_message.h"
#include "livekeno/checkout_tickets_overlay.h"
#include "livekeno/edit_tickets_overlay.h"
#include "livekeno/live_keno.h"
#include "livekeno/live_keno_handler.h"
#include "livekeno/live_keno_ticket_holder.h"
#include "livekeno/ticket_purchase.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/text.h"

void AddTicketPopup::OnCreate() {
  // Listens from creation and not just while enabled, so that a refusal that arrives while the
  // popup is closed still returns its tickets.
  TicketPurchase::OnRefused.AddListener(this, &AddTicketPopup::RestorePendingTickets);
}

void AddTicketPopup::OnActivated() {
  StandardPopup::OnActivated();
  ListenWhileEnabled(EditTicketsOverlay::OnUpdateBetAmount, &AddTicketPopup::RefreshTopUI);
  ListenWhileEnabled(CheckoutTicketsOverlay::OnSendTicketToCheckout, &AddTicketPopup::RefreshTopUI);
  ListenWhileEnabled(EditTicketsOverlay::OnReturnedFromEdit, &AddTicketPopup::RefreshTopUI);
  ListenWhileEnabled(LiveKeno::OnDrawingStart, &AddTicketPopup::ForceCloseOnGameStart);
}

void AddTicketPopup::OnUpdate() {
  ShowTime();
  takesBackKey = IsFrontmost();  // asked now, since a popup above this one closes in the late update too
}

void AddTicketPopup::OnLateUpdate() {
  if (!takesBackKey || !Input::BackHeld()) return;
  // The back key goes to the editor while a ticket is being edited. Once the notice of a started
  // draw is up, it closes the popup instead.
  if (editTicketsOverlay->IsEditing() && !gameStartedInfoOverlay->ActiveSelf())
    return editTicketsOverlay->BackButtonPressed();
  OnCloseButtonPressed();
}

void AddTicketPopup::ShowTime() { nextDrawTimerText->SetText(LiveKenoHandler::RemainingTime(false)); }

void AddTicketPopup::PlusPressed(bool noTickets) {
  instance->InternalShow();
  if (noTickets) {
    instance->checkoutTicketsOverlay->Init(false);
  } else {
    instance->editTicketsOverlay->InitEmpty();
  }
  // A notice from an earlier draw may still be active from the last time the popup was open.
  instance->gameStartedInfoOverlay->SetActive(false);
  instance->SetInitialTopUI();
}

void AddTicketPopup::ShowTicketLimit() {
  SelectionInfoMessage::ShowNote(fmt::format("Max of {} Tickets", LiveKenoHandler::maxTicketAmount));
}

void AddTicketPopup::SetInitialTopUI() {
  // Sets the time at once, so that the popup doesn't open with an old one until its first update.
  ShowTime();
  RefreshTopUI();
}

void AddTicketPopup::RefreshTopUI() {
  // The edited ticket is counted from the editor, so its ID goes to both checkout sums to tell
  // them which ticket that is. If the editor holds a bet of 5 and the checkout reports 6 from two
  // tickets, the top shows a total of 11 and 3 tickets.
  const int edited = editTicketsOverlay->EditedTicketID();
  const double total = editTicketsOverlay->GetCurrentTicketBetAmount() +
                       checkoutTicketsOverlay->GetPreparedTicketBetAmount(edited);
  totalBetText->SetText(total > 0 ? NumberConverter::ShowTotalCurrency(total, false) : "-");
  ticketsText->SetText(std::to_string((editTicketsOverlay->IsEditing() ? 1 : 0) +
                                      checkoutTicketsOverlay->GetCurrentTicketCount(edited)));
}

// Both lists are searched, because a slot identifies one ticket across them. With pending tickets
// in slots 0 and 2 and a held ticket in slot 1, the result is 3. Callers must handle the -1 of a
// full set before using the result as a slot.
int AddTicketPopup::GetNextFreeTicketNumber() const {
  const auto uses = [](const std::vector<LiveKenoTicketData>& tickets, int slot) {
    return std::ranges::count(tickets, slot, &LiveKenoTicketData::ticketIndex) > 0;
  };
  for (int slot = 0; slot < LiveKenoHandler::maxTicketAmount; ++slot) {
    if (!uses(pendingCheckoutTickets, slot) && !uses(liveKenoTicketHolder->TicketDatas(), slot)) return slot;
  }
  return -1;
}

void AddTicketPopup::RemovePendingTicket(int slot) {
  std::erase_if(pendingCheckoutTickets,
                [slot](const LiveKenoTicketData& ticket) { return ticket.ticketIndex == slot; });
}

void AddTicketPopup::RestorePendingTickets(const std::vector<LiveKenoTicketData>& refused) {
  for (const LiveKenoTicketData& ticket : refused) {
    // Whatever holds the slot now is removed first, so a refused ticket replaces it and no slot
    // appears twice in the list.
    RemovePendingTicket(ticket.ticketIndex);
    pendingCheckoutTickets.push_back(ticket);
  }
}

// Closes nothing by itself: it raises the notice, and the overlays stay until the player continues
// from there.
void AddTicketPopup::ForceCloseOnGameStart() {
  Log::Info("Time's up, show has started, go and watch the show!!");
  gameStartedInfoOverlay->SetActive(true);
}

// Puts the overlays and the notice away along with the popup. It doesn't touch
// `pendingCheckoutTickets` itself; `ClearCheckoutTickets` does that.
void AddTicketPopup::ForceCloseAllAndClear() {
  checkoutTicketsOverlay->Hide();
  editTicketsOverlay->Hide();
  gameStartedInfoOverlay->SetActive(false);
  Hide();
}

void AddTicketPopup::OnContinueFromInfoOverlayButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  ForceCloseAllAndClear();
}

void AddTicketPopup::OnInfoButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  RulesPopup::Show(RulesPopup::TabModes::ModeRules);
}

void AddTicketPopup::SelectWinningNumbers(int amount) {
  if (winningNumbers.empty()) return;
  Audio::Play(AudioNames::ButtonTap);
  // Keeps the end iterator inside the list: with 20 numbers, an amount of 25 selects 20, and -1
  // selects none.
  const auto count = std::clamp<std::ptrdiff_t>(amount, 0, std::ssize(winningNumbers));
  editTicketsOverlay->DebugSelectNumbers({winningNumbers.begin(), winningNumbers.begin() + count});
}
