/*
 * Switches the panel between its break and its show layout and fills in the figures. `ShowGroups`
 * decides what is visible, then `RefreshDatas` writes the texts, including those of hidden groups.
 * Ticket and player counts also arrive later through events and overwrite their texts. The last
 * ticket count is kept together with the draw id it was shown for.
 */
#include "livekeno/live_keno_info_panel.h"

#include "foundation/audio_names.h"
#include "foundation/number_converter.h"
#include "keno/rules_popup.h"
#include "livekeno/chat/photon_chat_manager.h"
#include "livekeno/jackpot_handler.h"
#include "livekeno/live_keno.h"
#include "livekeno/live_keno_server_adapter.h"
#include "platform/audio.h"
#include "platform/scene_object.h"
#include "platform/text.h"

namespace {

constexpr int kSmallestCrowd = 5;

}  // namespace

void LiveKenoInfoPanel::OnEnable() {
  ListenWhileEnabled(LiveKenoServerAdapter::OnGetNumberOfTicketsForDraw,
                     &LiveKenoInfoPanel::RefreshTicketCount);
  ListenWhileEnabled(PhotonChatManager::OnSubscribedToChannel, &LiveKenoInfoPanel::InitialUI);
  ListenWhileEnabled(PhotonChatManager::OnSubscribersCountChanged, &LiveKenoInfoPanel::RefreshPlayerCount);
}

void LiveKenoInfoPanel::ShowLiveDrawingUI(int drawID) {
  ShowGroups(false, true);
  RefreshDatas(drawID);
}

void LiveKenoInfoPanel::ShowNonDrawing() {
  ShowGroups(true, false);
  // The id -1 stands for no draw. It differs from the id of any show before it, so the ticket
  // count starts again from 0.
  RefreshDatas(-1);
}

void LiveKenoInfoPanel::ShowGroups(bool ofBreak, bool ofShow) {
  allJackpotsHolder->SetActive(ofBreak);
  for (SceneObject* group : {currentPlayerCountHolder, totalTicketsCountHolder}) {
    // Decided only when the layout is chosen: players who join later change the number, but do not
    // bring the groups into view.
    group->SetActive(ofBreak && PhotonChatManager::GetOnlineUsers() >= kSmallestCrowd);
  }
  for (SceneObject* group : {currentJackpotHolder, currentDrawNumberHolder, remainingDrawsCountHolder}) {
    group->SetActive(ofShow);
  }
}

void LiveKenoInfoPanel::RefreshDatas(int drawID) {
  // Going from draw 50 to -1 and on to 51 resets the count each time, while a repeated call for
  // the same draw keeps it.
  if (std::exchange(latestDrawID, drawID) != drawID) latestNumberOfTickets = 0;
  InitialUI();
  totalTicketsCount->SetText(std::to_string(latestNumberOfTickets));
  currentJackpotText->SetText(
      NumberConverter::ShowTotalCurrency(JackpotHandler::GetCurrentJackpot(JackpotType::Grand)));
  currentDrawNumberText->SetText("#" + std::to_string(drawID));
  // Holds the place until `SetRemainingDraws` is called.
  remainingDrawsCount->SetText("-");
}

void LiveKenoInfoPanel::SetRemainingDraws(int count) { remainingDrawsCount->SetText(std::to_string(count)); }

void LiveKenoInfoPanel::RefreshTicketCount(int newTicketCount) {
  totalTicketsCount->SetText(std::to_string(newTicketCount));
  // Also cleared when the request was given up, as the adapter then reports a count of 0.
  liveKeno->requestingTicketCount = false;
  latestNumberOfTickets = newTicketCount;
}

void LiveKenoInfoPanel::InitialUI() { RefreshPlayerCount(PhotonChatManager::GetOnlineUsers()); }

void LiveKenoInfoPanel::RefreshPlayerCount(int newCount) {
  currentPlayerCount->SetText(std::to_string(newCount));
}

void LiveKenoInfoPanel::OnInfoButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  RulesPopup::Show(RulesPopup::TabModes::Paytables);
}
