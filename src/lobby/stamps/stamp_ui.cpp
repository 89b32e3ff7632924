/*
 * Lights one icon per stamp and opens the reward popup for a full card. The icons refresh on
 * enabling, when a stamp is added and when the coin overlay closes. On enabling, the reward is
 * offered only if no stamp animation is pending.
 */
#include "lobby/stamps/stamp_ui.h"

#include "foundation/audio_names.h"
#include "lobby/got_coins_overlay.h"
#include "lobby/stamps/stamp_data.h"
#include "lobby/stamps/ui_stamp_popup.h"
#include "lobby/stamps/ui_stamp_reward_popup.h"
#include "platform/audio.h"
#include "platform/scene_object.h"

void StampUI::OnEnable() {
  ListenWhileEnabled(UIStampPopup::StampAdded, &StampUI::RefreshStampIcons);
  ListenWhileEnabled(GotCoinsOverlay::OnClosed, &StampUI::RefreshStampIcons);
  RefreshStampIcons();
  // A card that was full when the game ended must not have to wait for another purchase.
  RefreshState(StampData::numberOfStampAnimatons == 0);
}

void StampUI::RefreshStampIcons() const {
  const int collected = StampData::CollectedStamps();
  // With three stamps, slots 0 to 2 are lit; stamps beyond the last slot light nothing.
  for (int slot = 0; slot < std::ssize(stamps); ++slot) stamps[slot]->SetActive(slot < collected);
}

void StampUI::InfoButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  UIStampPopup::ShowRegular();
}

void StampUI::RefreshState(bool start) {
  if (start && StampData::CanClaimStampsReward()) UIStampRewardPopup::Show();
}
