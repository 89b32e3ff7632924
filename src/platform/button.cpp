/*
 * Derives the look from two flags, where disabled outranks pressed. A flag's change raises the
 * look event only if it alters that look, while enabling raises it regardless.
 */
#include "platform/button.h"

void Button::SetInteractable(bool value) { Set(interactable, value); }

Button::Look Button::CurrentLook() const {
  if (!interactable) return Look::Disabled;
  return pressed ? Look::Pressed : Look::Normal;
}

void Button::OnEnable() {
  pressed = false;
  onLookChanged.Invoke(CurrentLook());
}

void Button::OnTap(const PointerEvent&) {
  if (interactable) onClick.Invoke();
}

void Button::Set(bool& flag, bool value) {
  const Look before = CurrentLook();
  flag = value;
  if (CurrentLook() != before) onLookChanged.Invoke(CurrentLook());
}
