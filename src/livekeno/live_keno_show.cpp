/*
 * Plays one draw's show from its first ball to its result. BeginShow picks the draw, StartShow
 * sets the stage and DrawNumbers works out which ball comes next. For each ball,
 * PrepareNumberTransition starts the flight, DuringNumberTransition steps through it, and
 * FinalizeNumberDraw moves on to the next ball or to AfterDrawing. The steps share currentDrawID,
 * currentDrawNumberIndex, drawsRemaining and the flags in ball, which have to be reset before each
 * flight.
 */
#include <span>

#include "foundation/audio_names.h"
#include "foundation/qb_tween.h"
#include "livekeno/character_handler.h"
#include "livekeno/flexible_horizontal_layout_group.h"
#include "livekeno/host_voice_handler.h"
#include "livekeno/live_keno.h"
#include "livekeno/live_keno_handler.h"
#include "livekeno/live_keno_info_panel.h"
#include "livekeno/live_keno_server_adapter.h"
#include "livekeno/live_keno_ticket.h"
#include "livekeno/live_keno_ticket_holder.h"
#include "livekeno/live_number_field.h"
#include "livekeno/winners_overlay.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/frame_clock.h"
#include "platform/log.h"
#include "services/notifications/local_notifications.h"

void LiveKeno::BeginShow(bool continuing) {
  currentDrawID = LiveKenoHandler::GetLatestDrawID(true);
  // Both flags are set before the event because its listeners read them. Without numbers for the
  // draw the show stays waiting, so TryContinueGameplay can begin it again later.
  isLiveDrawing = waitingForLiveDrawing = true;
  OnDrawingStart.Invoke();
  if (!LiveKenoHandler::drawNumbersSets.contains(currentDrawID)) return Setup0Secs();
  StartShow(continuing);
  Log::Info(continuing ? "continue" : "regular");
}

void LiveKeno::TryContinueGameplay() {
  const bool ballsAreFlying = isLiveDrawing && !waitingForLiveDrawing;
  if (ballsAreFlying || !liveRoundActive()) return;
  BeginShow(true);
  Log::Info("Continuing gameplay");
}

void LiveKeno::SetupNextShow() {
  SetupDrawIdNumbers();
  if (liveRoundActive()) BeginShow(true);
}

void LiveKeno::StartShow(bool continuing) {
  currentShowState = PreShowState::None;  // whichever stage follows has to set itself up anew
  ClearActiveUIs();
  numberFieldsHolder->SetActive(true);
  CharacterHandler::instance->InitDrawPhase();
  winnersOverlay->ShowLiveWinners();
  infoPanel->ShowLiveDrawingUI(currentDrawID);
  for (LiveNumberField* field : numberFields) {
    field->InitSilent();
    field->HideGlowAnim();
  }
  LocalNotifications::CancelLiveKenoDrawNotification();
  if (liveKenoTicketHolder->GetActiveTicketCount(-1) > 0) {
    liveKenoTicketHolder->ForceExpandedView(false, false);
  } else {
    liveKenoTicketHolder->ForceMinimizedView(false, false);
  }
  // A show joined midway starts from the time already gone: an interval of 240 with 200 remaining
  // gives 40. A regular one starts at 0.
  DrawNumbers(continuing ? protocol::kDrawInterval.count() - LiveKenoHandler::RemainingTimeDouble() : 0);
  liveKenoTicketHolder->RefreshBottomUI();
}

void LiveKeno::StopShow() {
  isLiveDrawing = waitingForLiveDrawing = false;
  ResetVariablesToInitState();
  currentlyDrawnNumber->SetActive(false);
}

void LiveKeno::SkipShow() {
  StopShow();
  currentShowState = PreShowState::None;
  ClearActiveUIs();
  SetupDrawIdNumbers();
  CheckServerTickets();
  liveKenoTicketHolder->RefreshBottomUI();
}

void LiveKeno::DrawNumbers(double passedTime) {
  waitingForLiveDrawing = false;
  const std::vector<int>& numbers = LiveKenoHandler::drawNumbersSets.at(currentDrawID);
  drawsRemaining = static_cast<int>(numbers.size());
  // With 20 numbers, 5 seconds a ball and 12 seconds gone, the index is 2: two balls are marked at
  // once, 18 remain, and the third flies. The upper bound leaves the last ball to fly however late
  // the show is joined, since its landing is what leads to AfterDrawing. The list must not be
  // empty, or the range would be reversed.
  currentDrawNumberIndex = std::clamp(static_cast<int>(passedTime / timePerDraw), 0, drawsRemaining - 1);

  LiveKenoTicket::FeedbackOn = false;
  for (const int number : std::span(numbers).first(currentDrawNumberIndex)) {
    FieldOf(number).ToggleCatch(true);
    OnNumberDrawn.Invoke(currentDrawID, number);
    --drawsRemaining;
  }
  LiveKenoTicket::FeedbackOn = true;
  infoPanel->SetRemainingDraws(drawsRemaining);
  PrepareNumberTransition();
}

void LiveKeno::ResetNumbers() {
  for (int number = 1; LiveNumberField * field : numberFields) field->Init(number++);
}

void LiveKeno::HideNumbers() { numberFieldsHolder->SetActive(false); }

int LiveKeno::CurrentNumber() const {
  return LiveKenoHandler::drawNumbersSets.at(currentDrawID).at(currentDrawNumberIndex);
}

void LiveKeno::StartDrawNextNumber() {
  ++currentDrawNumberIndex;
  PrepareNumberTransition();
}

void LiveKeno::PrepareNumberTransition() {
  const int number = CurrentNumber();
  currentlyDrawnNumberField->Init(number);
  ResetVariablesToInitState();
  PrepareMovingNumber();
  SetupTweenObject(number);
}

void LiveKeno::PrepareMovingNumber() {
  currentlyDrawnNumber->SetLocalPosition(numberDrawOrigin->LocalPosition());
  currentlyDrawnNumber->SetActive(true);
  currentlyDrawnNumberField->animator->Play(LiveNumberField::animCatch);
}

void LiveKeno::SetupTweenObject(int number) {
  const Vec2 cell = FieldOf(number).Object().LocalPosition();
  QBTween::MoveTo(*currentlyDrawnNumber, {.x = cell.x,
                                          .y = cell.y,
                                          .time = drawNumberTravelTime,
                                          .easeType = QBTween::EaseType_easeInOutQuad,
                                          .islocal = true});
  ball.duringTransition = true;
}

void LiveKeno::DuringNumberTransition() {
  ball.singleNumbersCounter += FrameClock::DeltaTime();
  // One stage runs per call, so their order holds after a long frame too. With a travel time of
  // 1.2, the reading starts at 0.4, the late stage at 0.9 and the landing at 1.2; a jump from 0.3
  // to 1.5 spreads the three over three calls.
  if (!ball.startReadingNumber && ball.singleNumbersCounter >= drawNumberTravelTime / 3) {
    ball.startReadingNumber = true;
    HostVoiceHandler::ReadNumber(CurrentNumber());
  } else if (!ball.lateTransitionTrigger && ball.singleNumbersCounter >= drawNumberTravelTime * 0.75f) {
    ball.lateTransitionTrigger = true;
    LateDuringNumberTransition();
  } else if (ball.singleNumbersCounter >= drawNumberTravelTime) {
    ball.duringTransition = false;
    AfterNumberTransition();
  }
}

void LiveKeno::LateDuringNumberTransition() {
  // Assumes a miss: a ticket that is hit stops this sound in MarkNumber when OnNumberDrawn reports
  // the landing.
  Audio::Play(AudioNames::number_miss_live);
  LiveNumberField& field = FieldOf(CurrentNumber());
  field.ToggleCatch(false);
  field.ShowGlowAnim();
  winnersOverlay->SetCurrentWinnersState(currentDrawID, currentDrawNumberIndex);
}

void LiveKeno::AfterNumberTransition() {
  currentlyDrawnNumber->SetActive(false);
  // The count drops before FinalizeNumberDraw, which takes 0 to mean the last ball. The event also
  // goes first, as FinalizeNumberDraw may change the index that CurrentNumber reads.
  infoPanel->SetRemainingDraws(--drawsRemaining);
  OnNumberDrawn.Invoke(currentDrawID, CurrentNumber());
  FinalizeNumberDraw();
}

void LiveKeno::NumberAudioMinimumTimer() {
  if (!ball.startReadingNumber || ball.minimumTimeCompleted) return;
  ball.readNumberCounter += FrameClock::DeltaTime();
  if (ball.readNumberCounter >= minimumNumberReadTime) MinimumTimeCompleted();
}

void LiveKeno::MinimumTimeCompleted() {
  ball.minimumTimeCompleted = true;
  FinalizeNumberDraw();
}

void LiveKeno::NumberAudioCompleted() {
  if (!ball.startReadingNumber) return;  // it was the reading of a show that has been stopped
  ball.numberAudioCompleted = true;
  FinalizeNumberDraw();
}

// Called when the ball lands, when its minimum time is over and when its audio ends, in whatever
// order these come; the last of the three gets through.
void LiveKeno::FinalizeNumberDraw() {
  // After a long frame the reading can be over before the ball has landed.
  if (!ball.minimumTimeCompleted || !ball.numberAudioCompleted || ball.duringTransition) return;
  FieldOf(CurrentNumber()).HideGlowAnim();
  if (drawsRemaining == 0) return AfterDrawing(currentDrawID, std::nullopt, false);
  StartDrawNextNumber();
}

void LiveKeno::AfterDrawing(int drawID, const std::optional<std::vector<int>>& serverDrawNumbers,
                            bool fromGotServerTickets) {
  // Compares with the latest handled draw alone: 7 and then 7 again is ignored, but 7, 5, 7 runs
  // three times.
  if (std::exchange(afterDrawingCalledForID, drawID) == drawID) return;
  // The replay of an older draw must not bring back a show that has ended.
  latestFinishedDrawing = std::max(latestFinishedDrawing, drawID);
  // Clears isLiveDrawing before OnNumberDrawingFinished, whose listeners choose their buttons by
  // it.
  StopShow();
  if (fromGotServerTickets) CharacterHandler::instance->InitPreGame();
  hasBoughtTicketsForRoundID = std::max(hasBoughtTicketsForRoundID, drawID);
  // The sums belong to this draw alone, so they must be cleared before the event and read for the
  // overlay after it.
  totalWin = wonMinorJackpotValue = wonMajorJackpotValue = wonGrandJackpotValue = 0;
  winTickets = 0;
  LiveKenoServerAdapter::GetTodaysWinners();

  OnNumberDrawingFinished.Invoke(drawID);  // the tickets add their wins to the sums
  liveKenoTicketHolder->ForceExpandedView(false, false);
  liveKenoTicketHolder->flexibleHorizontalLayoutGroup->AlignHorizontal(false);
  HideNumbers();
  OnShowDrawFinishOverlay.Invoke({drawID, winTickets, totalWin, wonMinorJackpotValue, wonMajorJackpotValue,
                                  wonGrandJackpotValue, serverDrawNumbers.has_value()});
  // A show that ran to its last ball leads on to the next; with fromGotServerTickets set, that
  // happens only during a live round.
  if (!fromGotServerTickets || liveRoundActive()) SetupNextShow();
}
