/*
 * Fills in the name and avatar on start, and again whenever one of their events fires while the
 * component is enabled. A rename and an account deletion share one handler, because ShowName reads
 * the current state and chooses the text itself.
 */
#include "lobby/lobby_player_info.h"

#include "backend/playfab_user_data.h"
#include "foundation/audio_names.h"
#include "lobby/profile/avatar_selection.h"
#include "lobby/profile/profile_popup.h"
#include "lobby/profile/user_avatar.h"
#include "platform/audio.h"
#include "platform/rich_text.h"
#include "platform/text.h"

void LobbyPlayerInfo::OnEnable() {
  ListenWhileEnabled(PlayFabUserData::OnDisplayNameChanged, &LobbyPlayerInfo::ShowName);
  ListenWhileEnabled(PlayFabUserData::OnAccountDeleted, &LobbyPlayerInfo::ShowName);
  ListenWhileEnabled(AvatarSelection::OnAvatarChanged, &LobbyPlayerInfo::ShowAvatar);
}

void LobbyPlayerInfo::OnStart() {
  ShowName();
  ShowAvatar();
}

void LobbyPlayerInfo::ShowName() const {
  // The red marker relies on markup, whereas the player's name goes through RichText::Literal so
  // that tags typed into it appear as plain text.
  userName->SetText(PlayFabUserData::AccountDeleted() ? "<color=red>Deleted</color>"
                                                      : RichText::Literal(PlayFabUserData::DisplayName()));
}

void LobbyPlayerInfo::ShowAvatar() const { userAvatar->SetAvatar(PlayFabUserData::AvatarId()); }

void LobbyPlayerInfo::OnPlayerInfoPressed() {
  Audio::Play(AudioNames::ButtonTap);
  ProfilePopup::Show();
}
