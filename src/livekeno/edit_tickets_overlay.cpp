/*
 * Edits one ticket as a working copy of its picks, slot and draw, so the pending list changes only
 * on confirming. The bet is not part of that copy: it is the global live bet level, which the bet
 * popup also reports on. InitEmpty and InitEdit fill the copy and meet in SetUI. Later changes
 * raise the two static events, which refresh the labels, and confirming passes the finished ticket
 * to the checkout page.
 */
#include "livekeno/edit_tickets_overlay.h"

#include <algorithm>

#include "backend/playfab_data_sync.h"
#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "foundation/number_converter.h"
#include "keno/bet_selection_overlay_popup.h"
#include "keno/cash_logic.h"
#include "keno/number_picker.h"
#include "keno/paytable.h"
#include "keno/selection_info_message.h"
#include "livekeno/add_ticket_popup.h"
#include "livekeno/checkout_tickets_overlay.h"
#include "livekeno/live_keno_server_data.h"
#include "livekeno/live_number_field.h"
#include "platform/audio.h"
#include "platform/scene_object.h"
#include "platform/text.h"

namespace {

// Keeps the level within the selectable bets, both ends included. With a lower bound of 2 and ten
// values, level 1 becomes 2 and level 10 becomes 9.
void SetBetLevel(int level) {
  GlobalsAccessor::SetCurrLiveBetValueIndex(
      std::clamp(level, BetSelectionOverlayPopup::lowerIndexToIgnore, CashLogic::GetBetValuesCount() - 1));
}

}  // namespace

void EditTicketsOverlay::OnEnable() {
  ListenWhileEnabled(OnPaytableUpdate, &EditTicketsOverlay::RefreshMarkedText);
  ListenWhileEnabled(OnUpdateBetAmount, &EditTicketsOverlay::UpdateBetAmount);
  ListenWhileEnabled(BetSelectionOverlayPopup::OnBetValueChanged, &EditTicketsOverlay::AnnounceChange);
}

void EditTicketsOverlay::AnnounceChange() {
  OnPaytableUpdate.Invoke();
  OnUpdateBetAmount.Invoke();
}

void EditTicketsOverlay::InitEmpty() {
  // Without a known draw the ticket gets the default number; the checkout page stamps it again
  // once it knows the next draw.
  drawNumber = LiveKenoServerData::GetNextDraw().value_or(DrawTimestamp()).drawID;
  ticketNumber = addTicketPopup->GetNextFreeTicketNumber();
  // A negative slot means that none is free. The limit is shown after Init, because Init raises
  // OnMessageHide.
  if (ticketNumber < 0) {
    addTicketPopup->checkoutTicketsOverlay->Init(false);
    return AddTicketPopup::ShowTicketLimit();
  }
  currentPicks.clear();
  // Writes the stored level back through the clamp, since InitEdit sets a level without it.
  SetBetLevel(GlobalsAccessor::CurrLiveBetValueIndex());
  SetUI();
}

void EditTicketsOverlay::InitEdit(const LiveKenoTicketData& data) {
  drawNumber = data.drawNumber;
  ticketNumber = data.ticketIndex;
  currentPicks = data.numbers;
  // The bet is stored as an amount, so its level is looked up by exact comparison. If no level has
  // that amount, the current level stays.
  for (int level = 0; level < CashLogic::GetBetValuesCount(); ++level) {
    if (CashLogic::GetBetValue(level) == data.betAmount) GlobalsAccessor::SetCurrLiveBetValueIndex(level);
  }
  SetUI();
}

void EditTicketsOverlay::SetUI() {
  addTicketPopup->checkoutTicketsOverlay->Hide();
  ticketNumberText->SetText("TICKET #" + std::to_string(ticketNumber + 1));
  // Activation has to precede the announcement, because OnEnable registers the listeners that fill
  // the labels.
  Object().SetActive(true);
  AnnounceChange();
  // The fields get their numbers from their order in the list, the first one being 1.
  int number = 0;
  for (LiveNumberField* field : numbers) field->Init(++number, *this);
}

void EditTicketsOverlay::Hide() { Object().SetActive(false); }

bool EditTicketsOverlay::IsEditing() const { return Object().ActiveSelf(); }

double EditTicketsOverlay::GetCurrentTicketBetAmount() const {
  return IsEditing() ? CashLogic::GetCurrentLiveBetValue() : 0;
}

void EditTicketsOverlay::RefreshMarkedText() {
  markedAmountText->SetText(std::to_string(currentPicks.size()));
}

void EditTicketsOverlay::UpdateBetAmount() {
  currentBetAmountText->SetText(
      NumberConverter::FromCentValueToString(CashLogic::GetCurrentLiveBetValue(), true));
}

bool EditTicketsOverlay::IsPick(int number) const { return NumberPicker::Contains(currentPicks, number); }

void EditTicketsOverlay::TogglePicks(int number) {
  // Removing is tested first, so a full ticket can still lose a pick. At the maximum a new number
  // is refused with a note.
  if (IsPick(number)) {
    std::erase(currentPicks, number);
  } else if (GetCurrentPickCount() < maxPickCount) {
    currentPicks.push_back(number);
  } else {
    SelectionInfoMessage::ShowLiveKenoMaxPicks(GetCurrentPickCount());
  }
  OnPaytableUpdate.Invoke();
}

void EditTicketsOverlay::SetPicks(std::vector<int> picks, bool instant) {
  // The picks change before the fields are told, so that a field asking IsPick gets the new
  // answer.
  currentPicks = std::move(picks);
  for (LiveNumberField* field : numbers) field->TogglePick(instant);
  AnnounceChange();
}

void EditTicketsOverlay::QuickPickButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  // Replaces any picks made so far with a full set of the maximum size.
  SetPicks(NumberPicker::ShuffleNumbers(1, protocol::kHighestNumber, maxPickCount), false);
}

void EditTicketsOverlay::EraseButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  SetPicks({}, true);
}

void EditTicketsOverlay::StepBet(int levels) {
  Audio::Play(AudioNames::ButtonTap);
  // Stepping past either end leaves the level at that end, by the clamp.
  SetBetLevel(GlobalsAccessor::CurrLiveBetValueIndex() + levels);
  AnnounceChange();
}

void EditTicketsOverlay::BetNumberButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  BetSelectionOverlayPopup::Show(true);
}

void EditTicketsOverlay::ConfirmButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  // With an invalid number of picks the page stays open and the picks are kept.
  if (!Paytable::IsValidPick(GetCurrentPickCount())) return SelectionInfoMessage::ShowLiveKeno();
  // The exchange empties the working copy as the ticket takes its picks. The page needs no closing
  // here, since SendTicketToCheckout calls Init, which hides it.
  addTicketPopup->checkoutTicketsOverlay->SendTicketToCheckout(
      {drawNumber, ticketNumber, std::exchange(currentPicks, {}), CashLogic::GetCurrentLiveBetValue()});
  PlayFabDataSync::UploadPlayerPrefKeys(true);
}

void EditTicketsOverlay::BackButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  // Init hides this page, and the picks made on it never reach the pending list.
  addTicketPopup->checkoutTicketsOverlay->Init(false);
  OnReturnedFromEdit.Invoke();
}
