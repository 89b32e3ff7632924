/*
 * Fills one winner's row and opens that player's profile on a tap. Init stores the player's ID,
 * which decides whether the row shows the data of the win or the local player's current name and
 * avatar. Changes to the latter reach each enabled row, and ShowOwnIdentity sorts out which one
 * they concern.
 */
#include "lobby/carousel/jackpot_winner_entry.h"

#include "backend/playfab_user_data.h"
#include "foundation/audio_names.h"
#include "foundation/number_converter.h"
#include "livekeno/jackpot_handler.h"
#include "lobby/profile/avatar_selection.h"
#include "lobby/profile/edit_name.h"
#include "lobby/profile/profile_popup.h"
#include "lobby/profile/user_avatar.h"
#include "platform/audio.h"
#include "platform/text.h"

void JackpotWinnerEntry::OnEnable() {
  ListenWhileEnabled(AvatarSelection::OnAvatarChanged, &JackpotWinnerEntry::ShowOwnIdentity);
  ListenWhileEnabled(PlayFabUserData::OnDisplayNameChanged, &JackpotWinnerEntry::ShowOwnIdentity);
}

void JackpotWinnerEntry::Init(const JackpotWinnerData& winnerData) {
  // Set first, because ShowOwnIdentity below and the later events compare it.
  playfabID = winnerData.playfabID;
  if (playfabID != PlayFabUserData::PlayFabId) ShowIdentity(winnerData.avatar, winnerData.username);
  ShowOwnIdentity();
  playerWinningsText->SetText(JackpotHandler::TierTag(winnerData.jackpottype) + " <sprite=2>" +
                              NumberConverter::FromCentValueToString(winnerData.winamount, false));
  timeText->SetText(winnerData.GetTimeSpanString());
}

void JackpotWinnerEntry::ShowOwnIdentity() const {
  if (playfabID == PlayFabUserData::PlayFabId)
    ShowIdentity(PlayFabUserData::AvatarId(), PlayFabUserData::DisplayName());
}

void JackpotWinnerEntry::ShowIdentity(const std::string& avatarId, const std::string& name) const {
  avatar->SetAvatar(avatarId);
  // The name is shortened before it is made literal, so the cut applies to the name itself and not
  // to anything added to keep markup in it from taking effect.
  playerNameText->SetText(RichText::Literal(EditName::CheckNameForLength(name)));
}

void JackpotWinnerEntry::OnAvatarPressed() {
  Audio::Play(AudioNames::ButtonTap);
  ProfilePopup::Show(playfabID, avatar->ShownPicture());
}
