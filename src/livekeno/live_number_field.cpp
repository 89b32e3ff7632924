/*
 * Shows one number of a board, plays the animation for its state and turns taps and swipes into
 * picks. The pick itself is kept by the editor's overlay, which the cell asks whenever it needs
 * its state. IsDragging is shared by the cells, so that a swipe begun on one carries on over the
 * others, while each cell's wasPressed limits it to one toggle per contact.
 */
#include "livekeno/live_number_field.h"

#include "foundation/audio_names.h"
#include "foundation/haptic_feedback_controller.h"
#include "keno/base_game.h"
#include "livekeno/edit_tickets_overlay.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/scene_object.h"
#include "platform/text.h"

void LiveNumberField::Init(int id, EditTicketsOverlay& editTicketOverlay) {
  ticketOverlay = &editTicketOverlay;
  Init(id);
  TogglePick(true);
}

void LiveNumberField::Init(int id) {
  index = id;
  number->SetText(std::to_string(id));
  InitSilent();
}

void LiveNumberField::InitSilent() { animator->Play(animDefault, 1); }

bool LiveNumberField::ActiveState() const { return ticketOverlay && ticketOverlay->IsPick(index); }

void LiveNumberField::TogglePick(bool instant) {
  animator->Play(ActiveState() ? animPick : animDefault, instant ? 1 : 0);
}

void LiveNumberField::ToggleCatch(bool instant) {
  BaseGame::HasResetFields = false;
  animator->Play(animCatch, instant ? 1 : 0);
}

void LiveNumberField::ToggleSpecialCatch(bool playHitSound) {
  if (!ActiveState()) {
    Audio::Play(AudioNames::number_miss_live);
    return animator->Play(animSpecial);
  }
  if (playHitSound) Audio::Play(AudioNames::number_hit_live);
  HapticFeedbackController::TriggerFeedback(iOSFeedbackType::ImpactLight);
  animator->Play(animSpecialCatch);
}

void LiveNumberField::ToggleCustomState(ButtonStates state) { NumberField::PlayState(*animator, state); }

void LiveNumberField::SetGlow(bool shown) {
  for (SceneObject* glow : glowElements) glow->SetActive(shown);
}

void LiveNumberField::OnButtonPressed() {
  // A click that arrives while a swipe is under way is ignored, as the swipe has done the
  // toggling.
  if (isEdit && !IsDragging) Toggle();
}

void LiveNumberField::BeginDrag() {
  if (!isEdit) return;
  // The exchange returns the old value, so only the first cell of a swipe starts the routine that
  // waits for its end.
  if (!std::exchange(IsDragging, true)) StartRoutine(EndDragOnRelease());
  if (!wasPressed) Toggle();
}

void LiveNumberField::TriggerDragged() {
  if (Input::TouchCount() == 1) BeginDrag();
}

void LiveNumberField::EndDrag() {
  if (isEdit) IsDragging = false;
}

void LiveNumberField::OnEndPointing() { wasPressed = false; }

Routine LiveNumberField::EndDragOnRelease() {
  co_await UntilSwipeEnds();
  EndDrag();
}

/// A show can close the editor under the player's finger.
void LiveNumberField::OnDisable() {
  // IsDragging is static: left up, it would make every editor cell ignore clicks.
  EndDrag();
  OnEndPointing();
}

void LiveNumberField::Toggle() {
  if (BaseGame::IsGameActive || BaseGame::IsBonusGame) return;
  wasPressed = true;
  OnMessageHide.Invoke();
  Audio::Play(AudioNames::ButtonTap);
  // The overlay changes the pick first, because TogglePick reads it back to choose the animation.
  ticketOverlay->TogglePicks(index);
  TogglePick(false);
  OnButtonTriggered.Invoke();
}
