/*
 * Builds a row of avatar buttons each time the picker opens, and saves the choice when it closes.
 * InternalShow fills the grid and marks the current avatar, a frame later JumpToSelectedAvatar
 * scrolls to it, and taps move the highlight and record an id. Nothing reaches PlayFabUserData
 * before CloseButtonPressed, which also destroys the buttons so that the next opening starts with
 * an empty grid.
 */
#include "lobby/profile/avatar_selection.h"

#include <algorithm>

#include "backend/playfab_user_data.h"
#include "foundation/audio_names.h"
#include "foundation/haptic_feedback_controller.h"
#include "foundation/lerp_helper.h"
#include "foundation/qb_tween.h"
#include "lobby/profile/avatar_sprites_asset.h"
#include "lobby/profile/user_avatar.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/graphic.h"

void AvatarSelection::InternalShow(std::string preSelectedID) {
  selectedAvatarID = std::move(preSelectedID);
  // An empty preselection highlights the saved avatar but leaves selectedAvatarID empty, so
  // closing without a tap saves nothing. A given one is saved on closing even if no button is
  // tapped.
  const std::string current = selectedAvatarID.empty() ? PlayFabUserData::AvatarId() : selectedAvatarID;
  for (const auto& [picture, index] : AvatarSpritesAsset::GetUnlockedAvatarsWithID()) {
    AddAvatarButton(picture, std::to_string(index), std::to_string(index) == current);
  }
  if (PlayFabUserData::FacebookAvatar) {
    AddAvatarButton(PlayFabUserData::FacebookAvatar, PlayFabUserData::FacebookID,
                    PlayFabUserData::FacebookID == current);
  }

  // Unseen for a frame, until the buttons have their places and the selection can be found.
  overlay->opacity = 0;
  overlay->SetActive(true);
  StartRoutine(LerpHelper::CallAfterOneFrame([this] { JumpToSelectedAvatar(); }));
  OnOpen.Invoke();
}

void AvatarSelection::AddAvatarButton(PictureRef picture, const std::string& id, bool selected) {
  SceneObject& object = grid->Instantiate(avatarPlayerPref);
  object.name = "avatar-" + id;
  UserAvatar& button = *object.GetInChildren<UserAvatar>();
  button.ApplyAvatarSprite(std::move(picture));
  object.Get<Button>()->onClick.AddListener(this, [this, &button, id] { AvatarButtonPressed(button, id); });
  if (selected) Highlight(button);
}

void AvatarSelection::Highlight(UserAvatar& button) {
  if (selectedAvatar) selectedAvatar->border->color = Color::White();
  selectedAvatar = &button;
  button.border->color = activeBorderColor;
}

void AvatarSelection::AvatarButtonPressed(UserAvatar& button, const std::string& id) {
  HapticFeedbackController::TriggerFeedback(iOSFeedbackType::ImpactLight);
  Audio::Play(AudioNames::ButtonTap);
  Highlight(button);
  button.Object().SetScale(0.85f);
  QBTween::ScaleIn(button.Object(), 0.5f, 0, QBTween::EaseType_easeOutElastic, false);
  selectedAvatarID = id;
}

void AvatarSelection::JumpToSelectedAvatar() const {
  overlay->opacity = 1;
  // No button matched the current id, so the grid stays where it is.
  if (!selectedAvatar) return;
  const float x = selectedAvatar->Object().GetInParents<Button>()->Object().AnchoredPosition().x;
  const float excess = std::max(grid->Size().x - viewport->Size().x, 0.0f);
  // Centres the button, but never scrolls past either end. With a viewport of 400 and a grid of
  // 1000, a button at 700 gives 200 - 700 = -500; one at 100 would give 100 and is held at 0, and
  // one at 950 would give -750 and is held at -600.
  grid->SetAnchoredPosition(
      {std::clamp(viewport->Size().x * 0.5f - x, -excess, 0.0f), grid->AnchoredPosition().y});
}

void AvatarSelection::CloseButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  if (!selectedAvatarID.empty()) {
    // The id is set before the event, because the profile popup's listener reads it back from
    // PlayFabUserData.
    PlayFabUserData::SetAvatarId(selectedAvatarID);
    OnAvatarChanged.Invoke();
    PlayFabUserData::UpdateAvatarURL(selectedAvatarID);
  }
  overlay->SetActive(false);
  // It points into a button that is destroyed next, and Highlight would recolour it at the next
  // opening.
  selectedAvatar = nullptr;
  for (SceneObject* button : grid->Children()) button->Destroy();
  OnClosed.Invoke();
}
