/*
 * Shows the popup's pending tickets and turns them into a purchase. The list itself belongs to the
 * popup; adding or repeating tickets changes it and then calls Init, which rebuilds the page from
 * it. A pending ticket's slot picks its view here, while buying gives it a new slot that is free
 * on the rack. Buying checks coins, draw and room in that order before the tickets move to the
 * rack and are sent.
 */
#include "livekeno/checkout_tickets_overlay.h"

#include <algorithm>

#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "foundation/number_converter.h"
#include "keno/not_enough_credits_message.h"
#include "keno/selection_info_message.h"
#include "livekeno/add_ticket_popup.h"
#include "livekeno/edit_tickets_overlay.h"
#include "livekeno/jackpot_handler.h"
#include "livekeno/live_keno.h"
#include "livekeno/live_keno_handler.h"
#include "livekeno/live_keno_server_data.h"
#include "livekeno/live_keno_ticket.h"
#include "livekeno/live_keno_ticket_holder.h"
#include "livekeno/ticket_purchase.h"
#include "lobby/popups/connection_error_popup.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/text.h"

namespace {

/// Shows the connection error when there is none.
std::optional<DrawTimestamp> RequireNextDraw() {
  const std::optional<DrawTimestamp> next = LiveKenoServerData::GetNextDraw();
  if (!next) ConnectionErrorPopup::Show(ConnectionErrorPopup::ErrorState::TimetableRequestGame);
  return next;
}

}  // namespace

std::vector<LiveKenoTicketData>& CheckoutTicketsOverlay::Pending() const {
  return addTicketPopup->pendingCheckoutTickets;
}

int CheckoutTicketsOverlay::RoomInRack() const {
  return LiveKenoHandler::maxTicketAmount - addTicketPopup->liveKenoTicketHolder->GetActiveTicketCount(-1);
}

// The order of the taken slots does not matter: with 3, 0 and 1 taken, the answer is 2.
int CheckoutTicketsOverlay::GetNextAvailableIndex(const std::vector<int>& takenIndices) {
  for (int slot = 0; slot < LiveKenoHandler::maxTicketAmount; ++slot) {
    if (std::ranges::count(takenIndices, slot) == 0) return slot;
  }
  Log::Info("SHOULD NOT HAPPEN, just in case of bug");
  return -1;
}

// Slots start at 0, so -1 leaves nothing out and gives the full count, as BuyTicketsButtonPressed
// needs.
int CheckoutTicketsOverlay::GetCurrentTicketCount(int ignoreID) const {
  return static_cast<int>(std::ssize(Pending()) -
                          std::ranges::count(Pending(), ignoreID, &LiveKenoTicketData::ticketIndex));
}

double CheckoutTicketsOverlay::GetPreparedTicketBetAmount(int ignoreID) const {
  double sum = 0;
  for (const LiveKenoTicketData& ticket : Pending()) {
    if (ticket.ticketIndex != ignoreID) sum += ticket.betAmount;
  }
  return sum;
}

// This page and the edit page take turns: Init hides the other one, and EditTicketsOverlay::SetUI
// hides this one.
void CheckoutTicketsOverlay::Init(bool refresh) {
  OnMessageHide.Invoke();
  addTicketPopup->editTicketsOverlay->Hide();
  Object().SetActive(true);
  SetupCheckoutTickets(refresh);
}

void CheckoutTicketsOverlay::Hide() { Object().SetActive(false); }

void CheckoutTicketsOverlay::SetupCheckoutTickets(bool refresh) {
  // Only slots with a pending ticket are filled further down, so every view is reset first;
  // otherwise a removed ticket would stay visible.
  for (LiveKenoTicket* view : tickets) view->ResetTicket();
  addTicketPopup->RefreshTopUI();
  // Edit mode needs a refresh and at least one ticket, so removing the last ticket ends it.
  SetEditState(editState && refresh && !Pending().empty());
  RefreshButtons();
  noTicketsAddedHolder->SetActive(Pending().empty());
  noTicketsText->SetActive(Pending().empty());
  const double grand = JackpotHandler::GetCurrentJackpot(JackpotType::Grand);
  winUpToText->SetText("Win up to <color=yellow>" + NumberConverter::ShowTotalCurrency(grand, false) +
                       "</color>");

  // The draw numbers are renewed before the views are filled, so that the views receive the
  // current ones.
  CheckForValidTickets();
  // The slot is the index into the views, and at() throws for a slot that has no view.
  for (const LiveKenoTicketData& ticket : Pending())
    tickets.at(ticket.ticketIndex)->SetupTicket(ticket, false);
}

void CheckoutTicketsOverlay::RefreshButtons() {
  const auto recent = std::ssize(GlobalsAccessor::RecentLiveKenoTickets());
  // Repeating is all or nothing: with five recent tickets and room for four, the button is off.
  recentTicketsButton->SetInteractable(recent > 0 && recent <= RoomInRack());
  repeatLastTicketsAmountText->SetText(std::to_string(recent));
  buyTicketsAmountText->SetText(std::to_string(Pending().size()));
  // Pending tickets already claim room, so adding needs at least one place beyond them: with room
  // for four, a fourth can be added but not a fifth.
  for (Button* button : addTicketsButtons) button->SetInteractable(std::ssize(Pending()) < RoomInRack());
}

// Exactly one of the three bottom bars is on: the edit bar in edit mode, and otherwise the one
// that fits an empty or a filled list.
void CheckoutTicketsOverlay::SetEditState(bool state) {
  editState = state;
  for (LiveKenoTicket* view : tickets) view->ToggleButtons(editState);
  bottomUIEdit->SetActive(editState);
  bottomUINoTickets->SetActive(!editState && Pending().empty());
  bottomUITickets->SetActive(!editState && !Pending().empty());
}

// Moves all pending tickets to the coming draw. When no next draw is known, they keep the number
// they have.
void CheckoutTicketsOverlay::CheckForValidTickets() {
  const std::optional<DrawTimestamp> next = LiveKenoServerData::GetNextDraw();
  if (!next) return;
  for (LiveKenoTicketData& ticket : Pending()) ticket.drawNumber = next->drawID;
}

void CheckoutTicketsOverlay::SendTicketToCheckout(const LiveKenoTicketData& data) {
  // The old ticket has to go before the new one is added, because both carry the same slot.
  addTicketPopup->RemovePendingTicket(data.ticketIndex);
  Pending().push_back(data);
  Init(false);
  OnSendTicketToCheckout.Invoke();
}

void CheckoutTicketsOverlay::ResetTickets(int removeID) {
  for (LiveKenoTicket* view : tickets) {
    if (!view->Object().ActiveSelf()) return;
    if (view->Data().drawNumber <= removeID) view->ResetTicket();
  }
}

// A sent purchase and an outdated draw both close the popup. A refusal by CanSend leaves it open,
// with the tickets still pending.
void CheckoutTicketsOverlay::BuyTicketsButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  if (Pending().empty()) return Log::Info("No tickets entered");
  if (TicketPurchase::CostOf(Pending()) > GlobalsAccessor::Cash()) {
    Log::Info("not enough cash to submit tickets!");
    return NotEnoughCreditsMessage::Show();
  }
  const std::optional<DrawTimestamp> next = RequireNextDraw();
  if (!next) return;

  // The tickets got their draw number when the page was last set up, and that draw can have passed
  // while it lay open. The first ticket stands for all, since CheckForValidTickets stamps them
  // together.
  if (next->drawID != Pending().front().drawNumber) {
    Log::Info("Trying to submit tickets for last drawing, canceling the submition");
  } else if (CanSend(next->drawID, GetCurrentTicketCount(-1))) {
    // Has to be read before sending, which puts the new tickets on the rack.
    const bool areFirst = addTicketPopup->liveKenoTicketHolder->TicketDatas().empty();
    SendPendingTickets();
    if (areFirst) OnFirstTicketsBought.Invoke();
  } else {
    return;
  }
  addTicketPopup->Hide();
}

// The tests run in order and the player hears only the first reason that applies. The count may
// equal the room: three tickets fit into three places, four do not.
bool CheckoutTicketsOverlay::CanSend(int drawID, int count) const {
  if (TicketPurchase::IsOpen()) {
    SelectionInfoMessage::ShowNote("Your last purchase is still being confirmed");
  } else if (TicketPurchase::HasOtherTickets(drawID, addTicketPopup->liveKenoTicketHolder->TicketDatas())) {
    SelectionInfoMessage::ShowNote("Your earlier tickets have to be settled first");
    LiveKeno::instance->CheckServerTickets();
  } else if (count > RoomInRack()) {
    AddTicketPopup::ShowTicketLimit();
  } else {
    return true;
  }
  return false;
}

void CheckoutTicketsOverlay::SendPendingTickets() {
  LiveKenoTicketHolder& rack = *addTicketPopup->liveKenoTicketHolder;
  // This is a copy, because the loop below adds to the rack and Send needs the tickets held before
  // the purchase apart from the bought ones.
  const std::vector<LiveKenoTicketData> held = rack.TicketDatas();
  std::vector<int> taken;
  taken.reserve(held.size());
  for (const LiveKenoTicketData& ticket : held) taken.push_back(ticket.ticketIndex);

  // They leave the list, so that nothing done to it can touch the purchase. A refusal puts them back.
  std::vector<LiveKenoTicketData> bought = std::exchange(Pending(), {});
  for (LiveKenoTicketData& ticket : bought) {
    // Each new slot joins the taken ones at once, so that the next ticket cannot get it too. With
    // slots 0 and 2 held, three bought tickets get 1, 3 and 4.
    ticket.ticketIndex = taken.emplace_back(GetNextAvailableIndex(taken));
    rack.AddTicket(ticket, true);
  }
  rack.Init(false);
  TicketPurchase::Send(held, bought);
}

void CheckoutTicketsOverlay::EditButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  SetEditState(!editState);
}

void CheckoutTicketsOverlay::CancelEditButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  SetEditState(false);
}

void CheckoutTicketsOverlay::AddTicketButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  // The buttons reflect the room at the last refresh, so it is measured again on the press.
  if (std::ssize(Pending()) >= RoomInRack()) return;
  SetEditState(false);
  addTicketPopup->editTicketsOverlay->InitEmpty();
}

void CheckoutTicketsOverlay::RepeatLastTicketsButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  if (GlobalsAccessor::RecentLiveKenoTickets().empty()) return Log::Info("no recent Tickets");
  if (const std::optional<DrawTimestamp> next = RequireNextDraw()) RepeatRecentTickets(next->drawID);
}

// The repeated tickets take slots from 0 upwards. Three of them replace whatever is pending in
// slots 0 to 2, while a pending ticket in slot 5 stays. Only numbers and bet are carried over; the
// draw is the one passed in.
void CheckoutTicketsOverlay::RepeatRecentTickets(int drawID) {
  int slot = 0;
  for (const LiveKenoTicketData& recent : GlobalsAccessor::RecentLiveKenoTickets()) {
    addTicketPopup->RemovePendingTicket(slot);
    Pending().push_back({drawID, slot++, recent.numbers, recent.betAmount});
  }
  Init(false);
  OnSendTicketToCheckout.Invoke();
}
