/*
 * Flies a numbered ball from the shared drop point to its slot. `Init` sets the number, look and
 * start, `OnUpdate` moves the holder while `doDrop` is set, and `Land` snaps it into place and
 * reports the number.
 */
#include "keno/drawn_number.h"

#include "foundation/globals_accessor.h"
#include "keno/number_draw_holder.h"
#include "platform/frame_clock.h"
#include "platform/scene_object.h"
#include "platform/text.h"

void DrawnNumber::Init(int no, std::optional<SpecialState> state) {
  number = no;
  if (effectBurst) effectBurst->SetActive(false);
  SetVisual(state).GetInChildren<Text>()->SetText(std::to_string(no));
  Object().SetActive(true);

  holder->SetWorldPosition(NumberDrawHolder::RemoteNumberDropPosition().WorldPosition());
  // The slot is the holder's origin, so the way there is the negated position, read after the move
  // to the drop point.
  normVector = (-holder->AnchoredPosition()).Normalized();
  doDrop = true;
}

SceneObject& DrawnNumber::SetVisual(std::optional<SpecialState> state) {
  const auto index = static_cast<std::size_t>(state.value_or(SpecialState::Standard));
  // An unset or out-of-range look falls back to the first, which must therefore be set.
  SceneObject* chosen = index < allLooks.size() && allLooks[index] ? allLooks[index] : allLooks.front();
  for (SceneObject* look : allLooks) {
    if (look) look->SetActive(false);
  }
  chosen->SetActive(true);
  return *chosen;
}

void DrawnNumber::HideNumber() { Object().SetActive(false); }

void DrawnNumber::OnUpdate() {
  if (!doDrop) return;
  const float step = 1000 * NumberDrawHolder::Speed() * static_cast<float>(GlobalsAccessor::GameSpeed()) *
                     FrameClock::DeltaTime();
  // With 30 left and a step of 32 the ball lands at once, as moving on would overshoot the slot.
  if (step >= holder->AnchoredPosition().Length()) return Land();
  holder->SetAnchoredPosition(holder->AnchoredPosition() + normVector * step);
}

void DrawnNumber::Land() {
  doDrop = false;
  holder->SetAnchoredPosition({});
  if (effectBurst) effectBurst->SetActive(true);
  OnDrawnNumberAnimationFinished.Invoke(number);
}
