/*
 * Shows a ball with its number, playing either its entrance or its idle state.
 */
#include "livekeno/live_keno_drawn_number.h"

#include "platform/animator.h"
#include "platform/text.h"

void LiveKenoDrawnNumber::Init(int no, bool animate) {
  numberText->SetText(std::to_string(no));
  Object().SetActive(true);
  anim->Play(animate ? kInState : kIdleState);
}
