/*
 * Lands the stamps that the player has collected but not yet seen. The count of waiting stamps in
 * `StampData` drives it: the card opens without them, then a routine lands them one after another,
 * lowers the count each time, and goes on to the reward popup if the card can be claimed. The
 * close button does nothing while that routine runs.
 */
#include "lobby/stamps/ui_stamp_popup.h"

#include <algorithm>
#include <cmath>

#include "foundation/lerp_helper.h"
#include "foundation/number_format.h"
#include "lobby/stamps/stamp_data.h"
#include "lobby/stamps/stamp_with_coin_label.h"
#include "lobby/stamps/ui_stamp_reward_popup.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/text.h"

namespace {

constexpr const char* currentAverageString = "<size=75%>Current Average:</size> ";

}  // namespace

void UIStampPopup::ShowNewStamps() {
  int& waiting = StampData::numberOfStampAnimatons;
  waiting = std::min(waiting, StampData::CollectedStamps());  // a cloud save may have replaced the card
  // With 4 stamps collected and 2 waiting, slots 0 and 1 open stamped and the routine starts at
  // slot 2.
  const int oldStampState = StampData::CollectedStamps() - waiting;
  ShowCard(oldStampState, StampData::GetPreviousAverage(waiting));
  if (waiting > 0) stamping = StartRoutine(StampNewStamps(oldStampState));
}

void UIStampPopup::InternalShowRegular() {
  Log::Info(StampData::FourFreeStamps ? "4FreeStamps: True" : "4FreeStamps: False");
  ShowCard(StampData::CollectedStamps(), StampData::GetCurrentAverage());
}

void UIStampPopup::ShowCard(int stamped, double average) {
  freeStampCharacterHolder->SetActive(StampData::FourFreeStamps);
  for (StampWithCoinLabel* slot : stamps) slot->id < stamped ? slot->SetActive() : slot->SetInactive();
  // Cleared first, so that an average of 0 leaves no text from an earlier showing.
  currentAverageText->SetText("");
  if (average > 0) ShowAverage(average);
  InternalShow();
}

void UIStampPopup::ShowAverage(double average) {
  currentAverageText->SetText(currentAverageString + NumberFormat::Grouped(average) + "<sprite=0>");
}

Routine UIStampPopup::StampNewStamps(int firstSlot) {
  // `ShowCard` has read the flag by now, so the character stays up for this showing.
  StampData::FourFreeStamps = false;
  for (int slot = firstSlot; slot < StampData::maxStamps && StampData::numberOfStampAnimatons > 0; ++slot) {
    co_await Stamp(stamps[slot]);
  }
  if (!StampData::CanClaimStampsReward()) co_return;
  co_await Seconds{0.8f};
  UIStampRewardPopup::Show();
  // `OnClosed` is not raised here; the reward popup raises it after the payout.
  Hide();
}

Routine UIStampPopup::Stamp(StampWithCoinLabel* slot) {
  co_await Seconds{0.25f};
  slot->SetActive();
  slot->anim->Play(StampWithCoinLabel::kStampState);
  co_await Seconds{0.3f};

  Audio::Play("stamp");
  const double previous = StampData::GetPreviousAverage(StampData::numberOfStampAnimatons);
  // With 2 stamps waiting, the first counts from the average before both to the average before the
  // last one.
  const double target = StampData::GetPreviousAverage(StampData::numberOfStampAnimatons - 1);
  const LerpHelper::EachFrame count = [this, previous, target](float progress) {
    if (target != 0) ShowAverage(std::lerp(previous, target, progress));
  };
  co_await LerpHelper::Interpolate(0.6f, LerpEasing::EaseOut, count);
  co_await Seconds{0.6f};

  Audio::Play("win5");
  StampAdded.Invoke();
  // Lowered last: the averages above need the count with this stamp still in it, and the loop in
  // `StampNewStamps` ends by it.
  --StampData::numberOfStampAnimatons;
}

void UIStampPopup::CloseButtonPressed() {
  if (!CanClose()) return;
  OnCloseButtonPressed();
  OnClosed.Invoke();
}
