/*
 * Keeps one ticket's picture in step with its draw. SetupTicket fills in the texts,
 * UpdateForNumber collects hits as balls are reported, CalculateTotalWins settles the win when the
 * draw ends, and ToggleFinalTicketState shows the outcome that was saved. The hits in drawnNumbers
 * survive SetupTicket, so a view that gets another ticket has to go through ResetTicket first.
 * FeedbackOn is shared by all tickets and, while off, silences hit sounds and haptics and makes
 * winning tickets rise at once.
 */
#include "livekeno/live_keno_ticket.h"

#include <algorithm>

#include "foundation/audio_names.h"
#include "foundation/haptic_feedback_controller.h"
#include "foundation/list_extension.h"
#include "foundation/number_converter.h"
#include "foundation/qb_tween.h"
#include "livekeno/add_ticket_popup.h"
#include "livekeno/checkout_tickets_overlay.h"
#include "livekeno/edit_tickets_overlay.h"
#include "livekeno/live_keno.h"
#include "livekeno/live_keno_handler.h"
#include "livekeno/live_keno_ticket_holder.h"
#include "livekeno/ticket_purchase.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/frame_clock.h"
#include "platform/image.h"
#include "platform/scene_object.h"
#include "platform/text.h"

namespace {

/// Once for a ball, however many tickets it hits.
void PlayHitSound() {
  static std::int64_t lastFrame = -1;
  // The first ticket hit in a frame finds an older frame number and plays; the others in that
  // frame find the current one and stay silent.
  if (std::exchange(lastFrame, FrameClock::FrameCount()) != FrameClock::FrameCount()) {
    Audio::Play(AudioNames::number_hit_live);
  }
}

}  // namespace

void LiveKenoTicketNumber::SetText(std::string text) { numberText->SetText(std::move(text)); }

void LiveKenoTicketNumber::SetTextColor(Color color) { numberText->color = color; }

void LiveKenoTicketNumber::ToggleCircle(bool shown) { circle->SetActive(shown); }

void LiveKenoTicket::OnEnable() {
  ListenWhileEnabled(LiveKeno::OnNumberDrawn, &LiveKenoTicket::UpdateForNumber);
  ListenWhileEnabled(LiveKeno::OnNumberDrawingFinished, &LiveKenoTicket::CalculateTotalWins);
}

void LiveKenoTicket::SetupTicket(const LiveKenoTicketData& record, bool fullSetup) {
  data = record;
  fullTicket = fullSetup;
  drawNumberText->SetText("#" + std::to_string(data.drawNumber));
  ticketIndexNumberText->SetText("Ticket " + std::to_string(data.ticketIndex + 1));
  for (std::size_t i = 0; i < numberFields.size(); ++i) {
    numberFields[i]->SetTextColor(defaultTextColor);
    numberFields[i]->ToggleCircle(false);
    // A ticket may have fewer picks than fields: five picks leave every field from the sixth on
    // blank.
    numberFields[i]->SetText(i < data.numbers.size() ? std::to_string(data.numbers[i]) : "");
  }
  betAmountText->SetText(NumberConverter::FromCentValueToString(data.betAmount, true));
  hitAmountText->SetText("-");
  markedAmountText->SetText(std::to_string(data.numbers.size()));
  RiseTo(0, true);

  // Only full tickets ask the holder. A preview wears the mask and spinner until it is set up
  // again after its index has left the preview set.
  const bool isPreview =
      fullTicket && AddTicketPopup::instance->liveKenoTicketHolder->IsPreview(data.ticketIndex);
  inactiveMask->SetActive(isPreview);
  spinner->SetActive(isPreview);
  Object().SetActive(true);
}

void LiveKenoTicket::SetupTicketFromServer(const LiveKenoTicketData& record,
                                           const std::vector<int>& winningNumbers) {
  SetupTicket(record, true);
  // CatchUp gets the numbers under the ticket's own draw ID, so UpdateForNumber would accept them
  // for a future draw too; this check keeps such a ticket free of hits.
  if (record.drawNumber <= LiveKenoHandler::GetLatestDrawID(false))
    CatchUp(record.drawNumber, winningNumbers);
}

void LiveKenoTicket::SetupTicketForJackpotWin(protocol::JackpotType jackpotType,
                                              const std::vector<int>& winningNumbers) {
  using enum protocol::JackpotType;
  const std::size_t hits = jackpotType == Minor ? 8 : jackpotType == Major ? 9 : 10;
  LiveKenoTicketData sample = data;
  // Shuffling before the cut makes the picks a random part of the winning numbers, so that each
  // one hits: 8 for Minor, 9 for Major. With fewer winning numbers than that, it takes what there
  // is.
  sample.numbers = ListExtension::Shuffle(winningNumbers);
  sample.numbers.resize(std::min(hits, winningNumbers.size()));
  SetupTicket(sample, true);
}

void LiveKenoTicket::ResetTicket() {
  drawnNumbers.clear();
  isWinningTicket = false;
  RiseTo(0, true);
  background->SetPicture(defaultTicketSprite);
  winningTextHolder->SetActive(false);
  Object().SetActive(false);
}

void LiveKenoTicket::CatchUp(int drawID, const std::vector<int>& landed) {
  // The old value is put back, not simply true, as the caller may be in a silent stretch of its
  // own.
  const bool feedback = std::exchange(FeedbackOn, false);
  for (const int number : landed) UpdateForNumber(drawID, number);
  FeedbackOn = feedback;
}

void LiveKenoTicket::UpdateForNumber(int drawID, int newNumber) {
  if (!fullTicket || drawID != data.drawNumber) return;
  const auto picked = std::ranges::find(data.numbers, newNumber);
  // A ball already counted is skipped, so CatchUp can replay a whole draw over the hits that were
  // seen live.
  if (picked == data.numbers.end() || std::ranges::count(drawnNumbers, newNumber) > 0) return;
  drawnNumbers.push_back(newNumber);
  MarkNumber(picked - data.numbers.begin());
  if (Win() > 0) OffsetWinningTicket();
  hitAmountText->SetText(std::to_string(drawnNumbers.size()));
}

void LiveKenoTicket::MarkNumber(std::size_t position) {
  if (FeedbackOn) PlayHitSound();
  // LiveKeno starts the miss sound before the ball lands, so a hit has to silence it.
  Audio::Stop(AudioNames::number_miss_live);
  numberFields.at(position)->ToggleCircle(true);
  numberFields[position]->SetTextColor(highlightTextColor);
}

void LiveKenoTicket::OffsetWinningTicket() {
  if (FeedbackOn) HapticFeedbackController::TriggerFeedback(iOSFeedbackType::ImpactLight);
  RiseTo(verticalWinOffset, !FeedbackOn);
}

double LiveKenoTicket::Win() const {
  return protocol::TicketWin(static_cast<int>(data.numbers.size()), GetDrawnNumbersCount(), data.betAmount);
}

void LiveKenoTicket::CalculateTotalWins(int drawID) {
  if (!fullTicket || drawID != data.drawNumber || !TicketPurchase::IsPayable(drawID)) return;
  // The win must not depend on how much of the show this view has seen.
  const auto balls = LiveKenoHandler::drawNumbersSets.find(drawID);
  if (balls != LiveKenoHandler::drawNumbersSets.end()) CatchUp(drawID, balls->second);

  if (Win() > 0)
    OnLiveKenoRewardForTicketCalculated.Invoke(data.GetTicketID(), Win(), GetDrawnNumbersCount());
  SaveFinalTicketState(Win() > 0);
}

void LiveKenoTicket::SaveFinalTicketState(bool winning) {
  isWinningTicket = winning;
  // Adds to the height already reached: a paying ticket goes from 35 to 235, a losing one from 0
  // to 200.
  RiseTo(height + afterDrawingVerticalOffset, false);
}

void LiveKenoTicket::RiseTo(float target, bool instant) {
  // The target is stored, not the position on the way, so a further rise adds to the right height
  // even in the middle of a move. The old move is stopped first, or it would go on pulling against
  // the new one.
  height = target;
  QBTween::Stop(*transformHolder);
  if (instant) return transformHolder->SetLocalPosition({0, height});
  QBTween::MoveTo(*transformHolder,
                  {.y = height, .time = 0.3f, .easeType = QBTween::EaseType_easeOutBack, .islocal = true});
}

void LiveKenoTicket::ToggleFinalTicketState() {
  // Relies on SaveFinalTicketState having run; before that isWinningTicket is false and the ticket
  // would be dimmed.
  if (!isWinningTicket) return inactiveMask->SetActive(true);
  winHitsText->SetText(std::to_string(drawnNumbers.size()) + " HITS!");
  winEarningsText->SetText(NumberConverter::FromCentValueToString(Win(), false));
  StartRoutine(TurnOver());
}

Routine LiveKenoTicket::TurnOver() {
  Audio::Play(AudioNames::ticket_flap);
  animator->Play(kTurnState);
  co_await Seconds{kHalfTurnSeconds};
  background->SetPicture(wonTicketSprite);
  winningTextHolder->SetActive(true);
}

void LiveKenoTicket::ToggleButtons(bool state) {
  if (buttonHolder) buttonHolder->SetActive(state);
}

void LiveKenoTicket::ScrollToThisTicket(int index) const {
  AddTicketPopup::instance->liveKenoTicketHolder->SetPositionFromIndex(index);
}

void LiveKenoTicket::MoveToExpand(const SceneObject& target, float time, float delay, bool instant) {
  QBTween::Stop(Object());
  const Vec2 position = target.WorldPosition();
  if (instant) {
    Object().SetWorldPosition(position);
    return Object().SetWorldRotation(target.WorldRotation());
  }
  constexpr Ease kEase = QBTween::EaseType_easeOutQuad;
  QBTween::MoveTo(Object(),
                  {.x = position.x, .y = position.y, .time = time, .delay = delay, .easeType = kEase});
  QBTween::RotateTo(Object(), {.z = target.WorldRotation(), .time = time, .delay = delay, .easeType = kEase});
}

void LiveKenoTicket::TicketPressed() {
  if (inCheckout) return;
  Audio::Play(AudioNames::ButtonTap);
  OnLiveKenoTicketPressed.Invoke();
}

void LiveKenoTicket::EditButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  AddTicketPopup::instance->editTicketsOverlay->InitEdit(data);
}

void LiveKenoTicket::DeleteButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  // The removal comes first, so that the checkout is set up without this ticket.
  AddTicketPopup::instance->RemovePendingTicket(data.ticketIndex);
  AddTicketPopup::instance->checkoutTicketsOverlay->Init(true);
}
