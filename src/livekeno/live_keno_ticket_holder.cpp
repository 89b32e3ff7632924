/*
 * Keeps the player's tickets in the rack and moves them between a minimized stack and an expanded
 * row. ticketDatas says which tickets exist, and each ticketIndex picks both a view in
 * fullViewTickets and a placeholder in ticketPositions. Init sets the views up anew from that
 * list; layouts move the placeholders, and the views either fly to them or copy their place in
 * OnLateUpdate. RefreshBottomUI derives the buttons from the tickets, the show and the server
 * state.
 */
#include "livekeno/live_keno_ticket_holder.h"

#include <algorithm>

#include "foundation/aspect_ratio_size.h"
#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "foundation/layout_rect_extensions.h"
#include "foundation/qb_tween.h"
#include "livekeno/add_ticket_popup.h"
#include "livekeno/chat/photon_chat_gui.h"
#include "livekeno/checkout_tickets_overlay.h"
#include "livekeno/draw_finished_bottom_ui.h"
#include "livekeno/flexible_horizontal_layout_group.h"
#include "livekeno/live_keno.h"
#include "livekeno/live_keno_handler.h"
#include "livekeno/live_keno_server_adapter.h"
#include "livekeno/live_keno_ticket.h"
#include "livekeno/ticket_purchase.h"
#include "lobby/popups/connection_error_popup.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/scroll_area.h"

namespace {

using Self = LiveKenoTicketHolder;

void ShowAll(const std::vector<Button*>& buttons, bool shown) {
  for (Button* button : buttons) button->Object().SetActive(shown);
}

template <class T>
const T& AtOrLast(const std::vector<T>& list, std::size_t index) {
  // An index past the end gets the last element: with three poses, slots 3 and up share the third.
  // The list must not be empty, as size() - 1 would wrap round.
  return list[std::min(index, list.size() - 1)];
}

}  // namespace

void LiveKenoTicketHolder::OnEnable() {
  ListenWhileEnabled(TicketPurchase::OnAccepted, [this](const Tickets& tickets) {
    MergeTickets(tickets);  // the purchase may have been sent on an earlier visit
    FinalCheckoutTickets(true);
  });
  ListenWhileEnabled(TicketPurchase::OnRefused, [this] { FinalCheckoutTickets(false); });
  ListenWhileEnabled(LiveKeno::OnDrawingStart, &Self::RefreshBottomUI);
  ListenWhileEnabled(LiveKeno::OnNumberDrawn, &Self::NoteBall);
  ListenWhileEnabled(LiveKeno::OnNumberDrawingFinished, &Self::RefreshBottomUI);
  ListenWhileEnabled(LiveKenoServerAdapter::OnGotServerTicketsBool, &Self::RefreshBottomUI);
  ListenWhileEnabled(CheckoutTicketsOverlay::OnFirstTicketsBought,
                     [this] { ForceMinimizedView(true, true); });
  ListenWhileEnabled(LiveKeno::OnShowDrawFinishOverlay, &Self::SetButtonState);
  ListenWhileEnabled(DrawFinishedBottomUI::DrawFinishedBottomUIHide, &Self::RefreshBottomUI);
  ListenWhileEnabled(LiveKenoTicket::OnLiveKenoTicketPressed, &Self::TryExpandView);
}

void LiveKenoTicketHolder::OnFocus(bool hasFocus) {
  if (hasFocus && !PhotonChatGUI::isOpen) RefreshBottomUI();
}

void LiveKenoTicketHolder::OnLateUpdate() {
  // Covers a fifth of the remaining way each frame: from 0 towards 100 it reaches 20, then 36,
  // then 48.8.
  if (moveScroll) content->SetLocalPosition({Lerp(content->LocalPosition().x, targetX, 0.2f), 0});
  // During a transition the tweens own the views; copying the placeholders now would snap them to
  // the end at once.
  if (translation.IsRunning()) return;
  for (const LiveKenoTicketData& ticket : ticketDatas) {
    const SceneObject& place = *ticketPositions[ticket.ticketIndex];
    SceneObject& view = fullViewTickets[ticket.ticketIndex]->Object();
    view.SetWorldPosition(place.WorldPosition());
    view.SetWorldRotation(place.WorldRotation());
  }
}

// The tickets.

int LiveKenoTicketHolder::GetActiveTicketCount(int drawIDSpecifier) const {
  if (drawIDSpecifier == -1) return Count();
  return static_cast<int>(std::ranges::count(ticketDatas, drawIDSpecifier, &LiveKenoTicketData::drawNumber));
}

void LiveKenoTicketHolder::AddTicket(const LiveKenoTicketData& data, bool isPreview) {
  ticketDatas.push_back(data);
  if (isPreview) previewIndexes.insert(data.ticketIndex);
}

void LiveKenoTicketHolder::MergeTickets(const Tickets& tickets) {
  const int drawID = tickets.front().drawNumber;
  // A single ticket of another draw empties the rack: two tickets of draw 50 are dropped when some
  // of 51 arrive. With tickets of 51 alone, or none, the counts agree and they stay. The list
  // passed in must not be empty, since its first ticket names the draw.
  if (GetActiveTicketCount(drawID) != Count()) {
    ticketDatas.clear();
    previewIndexes.clear();
  }
  for (const LiveKenoTicketData& ticket : tickets) {
    if (std::ranges::count(ticketDatas, ticket.ticketIndex, &LiveKenoTicketData::ticketIndex) == 0) {
      AddTicket(ticket, false);
    }
  }
}

void LiveKenoTicketHolder::NoteBall(int drawID, int number) {
  // Balls are kept for one draw at a time. A show begun again for the same draw adds its balls a
  // second time, which UpdateForNumber ignores.
  if (std::exchange(landedDrawID, drawID) != drawID) landedNumbers.clear();
  landedNumbers.push_back(number);
}

void LiveKenoTicketHolder::Init(bool initFromServer, const std::vector<int>& winningNumbers) {
  ResetTickets();
  for (const LiveKenoTicketData& ticket : ticketDatas) {
    LiveKenoTicket& view = *fullViewTickets.at(ticket.ticketIndex);
    if (initFromServer) {
      view.SetupTicketFromServer(ticket, winningNumbers);
    } else {
      view.SetupTicket(ticket, true);
    }
    view.CatchUp(landedDrawID, landedNumbers);
  }

  // The first initialisation from the server uses up fromStart and, if there are tickets, opens
  // the expanded view; later ones keep the layout as it was. An empty rack is minimized.
  const bool isResumed = initFromServer && std::exchange(fromStart, false);
  isExpandedView = Count() > 0 && (isExpandedView || isResumed);
  moveScroll = false;
  SetupLayoutGroup();
  TransitionTicketsToNewPosition(true);
  RefreshBottomUI();
  LiveKenoServerAdapter::GetNumberOfTicketsForDraw(LiveKenoHandler::nextDrawID);
}

void LiveKenoTicketHolder::ResetTickets() {
  for (LiveKenoTicket* view : fullViewTickets) view->ResetTicket();
}

void LiveKenoTicketHolder::ClearData(int removeID) {
  std::erase_if(ticketDatas, [&](const LiveKenoTicketData& ticket) {
    // -1 removes everything; with 50, tickets of draw 50 and earlier go and one of 51 stays.
    if (removeID != -1 && ticket.drawNumber > removeID) return false;
    previewIndexes.erase(ticket.ticketIndex);
    return true;
  });
  Init(false);
}

void LiveKenoTicketHolder::FinalCheckoutTickets(bool accepted) {
  // IsPreview is asked here, so the preview set may be cleared only afterwards, but still before
  // Init, which would show the mask and spinner again.
  std::erase_if(ticketDatas,
                [&](const LiveKenoTicketData& ticket) { return !accepted && IsPreview(ticket.ticketIndex); });
  previewIndexes.clear();
  Init(false);
  if (!accepted) ConnectionErrorPopup::Show(ConnectionErrorPopup::ErrorState::TicketSubmit);
}

// The buttons.

void LiveKenoTicketHolder::RefreshBottomUI() {
  const bool isEmpty = ticketDatas.empty();
  const int ofLatestDraw = GetActiveTicketCount(LiveKenoHandler::GetLatestDrawID(false));
  const bool drawing = LiveKeno::isLiveDrawing;
  const bool autoplay = LiveKeno::LiveKenoAutoplay;
  const bool known = LiveKenoServerAdapter::GotServerTickets;
  const bool showsResult = DrawFinishedBottomUI::isActive;

  missedRoundText->SetActive(drawing && isEmpty && known && !LiveKeno::waitingForLiveDrawing);
  playNowButton->Object().SetActive(known && isEmpty && !drawing && !autoplay);
  // During a show tickets can be added only if none is in for the latest draw. Outside it an empty
  // rack without autoplay gets playNowButton instead.
  const bool add = known && !showsResult && (drawing ? ofLatestDraw == 0 : !isEmpty || autoplay);
  const bool autoPlay = autoplay || !isEmpty || !GlobalsAccessor::RecentLiveKenoTickets().empty();
  // While drawing, there must be tickets of other draws too: three tickets all of the latest draw
  // hide the button, a fourth for a later one shows it.
  const bool expand = !showsResult && Count() > (drawing ? ofLatestDraw : 0);
  ShowButtons(add, autoPlay, expand);
  bigShadow->SetActive(add && autoPlay && expand);
  smallShadow->SetActive(!bigShadow->ActiveSelf());
  SetButtonState();
}

void LiveKenoTicketHolder::ForceHideButtons() {
  playNowButton->Object().SetActive(false);
  ShowButtons(false, false, false);
}

void LiveKenoTicketHolder::ShowButtons(bool add, bool autoPlay, bool expand) {
  ShowAll(addTicketButtons, add);
  ShowAll(autoPlayButtons, autoPlay);
  ShowAll(expandButtons, expand);
  for (Button* button : addTicketButtons) button->SetInteractable(Count() < LiveKenoHandler::maxTicketAmount);
}

void LiveKenoTicketHolder::SetButtonState() {
  expandedButtons->SetActive(isExpandedView);
  expandedButtons->SetAnchoredPosition({expandedButtons->AnchoredPosition().x,
                                        DrawFinishedBottomUI::isActive ? afterDrawExpandedButtonsOffset : 0});
  minimizedButtons->SetActive(!isExpandedView);
}

void LiveKenoTicketHolder::AddTicketsButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  AddTicketPopup::PlusPressed(ticketDatas.empty());
}

// The two layouts.

void LiveKenoTicketHolder::ForceExpandedView(bool ignoreEverythingElse, bool instant) {
  ForceView(true, ignoreEverythingElse, instant);
}

void LiveKenoTicketHolder::ForceMinimizedView(bool ignoreEverythingElse, bool instant) {
  ForceView(false, ignoreEverythingElse, instant);
}

void LiveKenoTicketHolder::ForceView(bool expanded, bool ignoreEverythingElse, bool instant) {
  LetGoOfWinningTicket();
  // Unless ignoreEverythingElse is set, asking for the layout already in place starts no movement
  // and just sets scrolling to match.
  if (!ignoreEverythingElse && std::exchange(isExpandedView, expanded) == expanded) {
    return scrollRect->SetEnabled(expanded);
  }
  TransitionTicketsToNewPosition(instant);
}

bool LiveKenoTicketHolder::CanToggleView() const {
  const int next = LiveKenoHandler::nextDrawID;
  // If draw 51 is still to come, the running one is 50; once 51 has started but nextDrawID has not
  // moved on, it is 51 itself. The layout is locked while a round runs that the player has bought
  // tickets for.
  const int running = LiveKenoHandler::IsFutureDraw(next) ? next - 1 : next;
  const bool isPlaying = LiveKeno::IsLiveRoundActive() && LiveKeno::hasBoughtTicketsForRoundID == running;
  return !isPlaying && !DrawFinishedBottomUI::isActive && !ticketDatas.empty();
}

void LiveKenoTicketHolder::TryExpandView() {
  if (!isExpandedView && CanToggleView()) ForceExpandedView(false, false);
}

void LiveKenoTicketHolder::ExpandMinimizeButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  if (!CanToggleView()) return;
  ForceView(!isExpandedView, false, false);
}

void LiveKenoTicketHolder::SetupLayoutGroup() {
  flexibleHorizontalLayoutGroup->left = flexibleHorizontalLayoutGroup->right = Count() < 4 ? 20 : 500;
}

void LiveKenoTicketHolder::TransitionTicketsToNewPosition(bool instant) {
  LetGoOfWinningTicket();
  StopTranslating();
  // The placeholders must be in their final places before Expand or Contract read them as targets.
  ApplyTransformation(instant);
  const bool moves = !instant && !ticketDatas.empty();
  // Scrolling waits until the tickets have arrived, as Expand turns it on at its end; the stack
  // does not scroll.
  scrollRect->SetEnabled(isExpandedView && !moves);
  if (moves) translation = StartRoutine(isExpandedView ? Expand() : Contract());
  SetButtonState();
}

void LiveKenoTicketHolder::ApplyTransformation(bool keepContentPosition) {
  for (std::size_t slot = 0; slot < ticketPositions.size(); ++slot) {
    ticketPositions[slot]->SetActive(fullViewTickets[slot]->Object().ActiveSelf());
  }
  if (isExpandedView) {
    flexibleHorizontalLayoutGroup->AlignHorizontal(false);
  } else {
    StackPlaceholders();
  }

  Vec2 position = content->AnchoredPosition();
  // The stack and short rows sit at 0. From six tickets on, the expanded row moves to its start,
  // unless the caller wants the current scroll position kept.
  if (!isExpandedView || Count() < 6) {
    position.x = 0;
  } else if (!keepContentPosition) {
    position.x = flexibleHorizontalLayoutGroup->GetContentHolderXStartPos();
  }
  content->SetAnchoredPosition(position);
}

void LiveKenoTicketHolder::StackPlaceholders() {
  LayoutRectExtensions::SetWidth(*content, 0);
  const float rightEdge =
      scrollRect->Object().Size().x / 2 + (AspectRatioSize::IsHighAspectRatio() ? highAspectOffset : 0);
  for (std::size_t slot = 0; slot < ticketPositions.size(); ++slot) {
    const Vec2 pose = AtOrLast(minimizedPositions, slot);
    // Poses are measured leftwards from the right edge: with that at 500, a pose x of 120 lands at
    // 380.
    ticketPositions[slot]->SetAnchoredPosition({rightEdge - pose.x, pose.y});
    ticketPositions[slot]->rotation = AtOrLast(minimizedRotations, slot);
  }
}

Routine LiveKenoTicketHolder::Expand() {
  constexpr float kSeconds = 0.3f;
  constexpr int kLastStaggered = 5;
  float longestDelay = 0;
  for (const LiveKenoTicketData& ticket : ticketDatas) {
    const int slot = ticket.ticketIndex;
    // Slot 3 starts after 0.3 seconds, and slots from 5 on share 0.5, so a long row is open after
    // 0.8 at the latest.
    const float delay = 0.1f * static_cast<float>(std::min(slot, kLastStaggered));
    fullViewTickets[slot]->MoveToExpand(*ticketPositions[slot], kSeconds, delay, false);
    if (slot <= kLastStaggered) Audio::Play(AudioNames::ticket_flap, 1, delay);
    longestDelay = std::max(longestDelay, delay);
  }
  co_await Seconds{longestDelay + kSeconds};
  scrollRect->SetEnabled(true);
}

Routine LiveKenoTicketHolder::Contract() {
  constexpr float kSeconds = 0.4f;
  for (const LiveKenoTicketData& ticket : ticketDatas) {
    fullViewTickets[ticket.ticketIndex]->MoveToContract(*ticketPositions[ticket.ticketIndex], kSeconds, 0,
                                                        false);
  }
  Audio::Play(AudioNames::ticket_flap);
  // Nothing follows, but the wait keeps translation running until the tweens end, which holds
  // OnLateUpdate off the views.
  co_await Seconds{kSeconds};
}

void LiveKenoTicketHolder::StopTranslating() {
  // The routine and the tweens are stopped together; a tween left over would pull its view away
  // from where OnLateUpdate puts it.
  translation.Stop();
  for (const LiveKenoTicket* view : fullViewTickets) QBTween::Stop(view->Object());
}

// Scrolling through a result.

float LiveKenoTicketHolder::CentringX(int index) const {
  const float step = flexibleHorizontalLayoutGroup->spacing + kTicketWidth;
  // With five tickets and a step of 400, index 0 gives 800, index 2 gives 0 and index 4 gives
  // -800.
  return step * (static_cast<float>(Count() - 1) / 2 - static_cast<float>(index));
}

void LiveKenoTicketHolder::SetPositionFromIndex(int index) {
  if (index == 0 && Count() > 3) moveScroll = true;
  const float target = CentringX(index);
  // Keeps the ends of the row from being pulled too far in. In the same example the padding is
  // 500, so the limit is 300: 800 becomes 300, 0 stays and -800 becomes -300.
  const float limit = CentringX(0) - flexibleHorizontalLayoutGroup->left;
  targetX = target > 0 ? std::min(target, limit) : std::max(target, -limit);
}

void LiveKenoTicketHolder::JumpToTargetX() {
  StopTranslating();
  // Up to three tickets are all in view, and would only be pushed off centre.
  content->SetLocalPosition({moveScroll ? targetX : 0, 0});
}

void LiveKenoTicketHolder::WinningAnimationsCompleted(int winningIndex) {
  holdsWinningTicket = moveScroll = winningIndex >= 0;
  if (!holdsWinningTicket) return scrollRect->SetEnabled(true);
  // Past the ends that scrolling keeps to, which would pull a ticket near one back over the stage's columns.
  targetX = CentringX(winningIndex);
}

void LiveKenoTicketHolder::LetGoOfWinningTicket() {
  // Scrolling that SetPositionFromIndex began is left running; only the movement towards a held
  // ticket ends here.
  if (std::exchange(holdsWinningTicket, false)) moveScroll = false;
}
