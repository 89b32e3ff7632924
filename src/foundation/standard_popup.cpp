/*
 * Opens and closes modal popups and keeps a shared list of those that are enabled, in the order
 * they opened. Showing switches the object on and shrinks the panel to its normal size; hiding
 * stops the tweens, switches the object off and then tells the listeners.
 */
#include "foundation/standard_popup.h"

#include <algorithm>

#include "foundation/audio_names.h"
#include "foundation/qb_tween.h"
#include "platform/audio.h"
#include "platform/scene_object.h"

namespace {

constexpr float kOpeningScale = 1.2f;
constexpr float kOpeningSeconds = 0.25f;

}  // namespace

void StandardPopup::InternalShow() {
  Object().SetActive(true);
  StopAllRoutines();
  if (!contentHolder) return;
  contentHolder->SetScale(kOpeningScale);
  QBTween::ScaleIn(*contentHolder, kOpeningSeconds, 0,
                   isFullScreenPopup ? QBTween::EaseType_easeOutQuad : QBTween::EaseType_easeOutBack);
}

void StandardPopup::Hide() {
  if (contentHolder) QBTween::Stop(*contentHolder);
  if (fader) QBTween::Stop(*fader);
  Object().SetActive(false);
  blocker = false;
  // Raised last, so listeners find the popup switched off and ready for another close press.
  OnClosed.Invoke();
}

void StandardPopup::OnCloseButtonPressed() {
  if (blocker) return;
  Audio::Play(AudioNames::ButtonTap);
  // Set before Hide, which clears it. If an override of Hide takes its time, further presses are
  // ignored until the base version runs.
  blocker = true;
  StopAllRoutines();
  Hide();
}

bool StandardPopup::SceneObjectActive() const { return Object().ActiveInHierarchy(); }

void StandardPopup::OnActivated() {
  ListenWhileEnabled(OnCloseAllStandardPopups, &StandardPopup::Hide);
  // Each popup is listed once, and a new one goes to the back, which is where IsFrontmost looks.
  if (std::ranges::count(openPopups, this, &Ref<StandardPopup>::Get) == 0) openPopups.emplace_back(this);
}

void StandardPopup::OnDeactivated() { std::erase(openPopups, this); }
