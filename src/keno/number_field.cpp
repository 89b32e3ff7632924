/*
 * Turns taps and swipes on one board cell into pick toggles, and plays the animations for its pick
 * state and for a ball landing on it. Picks and the hit count live in the parent game, so Init
 * must run before anything that asks for them. The swipe flag is shared by all cells, while
 * wasPressed is each cell's own guard against toggling twice in one contact.
 */
#include "keno/number_field.h"

#include <algorithm>
#include <array>

#include "foundation/audio_names.h"
#include "foundation/haptic_feedback_controller.h"
#include "keno/base_game.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/text.h"

void NumberField::Init(int id, BaseGame& parent) {
  index = id;
  parentGame = &parent;
  number->SetText(std::to_string(id));
  TogglePick(true);
}

bool NumberField::ActiveState() const { return parentGame->IsPick(index); }

void NumberField::OnButtonPressed() {
  // A click that arrives while a swipe is under way is dropped, since the swipe does its own
  // toggling.
  if (!IsDragging) Trigger();
}

void NumberField::BeginDrag() {
  // Only the first cell to report the swipe finds the flag false and starts the routine that
  // clears it; cells entered later skip this.
  if (!std::exchange(IsDragging, true)) StartRoutine(EndDragOnRelease());
  if (!wasPressed) Trigger();
}

void NumberField::TriggerDragged() {
  if (Input::TouchCount() == 1) BeginDrag();
}

void NumberField::EndDrag() { IsDragging = false; }

void NumberField::OnEndPointing() { wasPressed = false; }

Routine UntilSwipeEnds() {
  do {
    // Waiting comes before the test, so that the press which began the swipe is not taken for a
    // new one.
    co_await NextFrame{};
  } while (Input::PointerHeld() && !Input::PointerPressedThisFrame());
}

Routine NumberField::EndDragOnRelease() {
  co_await UntilSwipeEnds();
  EndDrag();
}

void NumberField::Trigger() {
  if (BaseGame::IsGameActive || BaseGame::IsBonusGame) return;
  wasPressed = true;
  OnMessageHide.Invoke();
  Audio::Play(AudioNames::ButtonTap);
  parentGame->TogglePicks(index);
  // Comes after TogglePicks, because the animation is chosen from the parent's updated picks.
  TogglePick(false);
  OnButtonTriggered.Invoke();
}

void NumberField::TogglePick(bool instant) {
  animator->Play(ActiveState() ? animPick : animDefault, instant ? 1 : 0);
}

void NumberField::ToggleCatch() {
  BaseGame::HasResetFields = false;
  if (ActiveState()) HapticFeedbackController::TriggerFeedback(iOSFeedbackType::SelectionChange);
  ShowLanding(animPickCatched, animCatch, true);
}

void NumberField::ToggleSpecialCatch(bool playHitSound) {
  if (ActiveState()) HapticFeedbackController::TriggerFeedback(iOSFeedbackType::ImpactLight);
  ShowLanding(animSpecialCatch, animSpecial, playHitSound);
}

void NumberField::ShowLanding(const char* caughtState, const char* missedState, bool playHitSound) {
  if (ActiveState()) {
    // A negative count is lifted to 0 first, so the first hit gives 1 whether the count stood at
    // -1 or 0.
    parentGame->currHits = std::max(parentGame->currHits, 0) + 1;
    if (playHitSound) Audio::Play(AudioNames::number_hit);
    animator->Play(caughtState);
  } else {
    Audio::Play(AudioNames::number_miss);
    animator->Play(missedState);
  }
  OnNewCatchTriggered.Invoke(parentGame->currHits);
  OnHighlightWinBracket.Invoke(parentGame->currHits);
}

void NumberField::PlayState(Animator& cell, ButtonStates state) {
  constexpr std::array kStates = {animDefault, animPick,    animPickCatched,
                                  animCatch,   animSpecial, animSpecialCatch};
  if (const auto i = static_cast<std::size_t>(state); i < kStates.size()) cell.Play(kStates[i]);
}
