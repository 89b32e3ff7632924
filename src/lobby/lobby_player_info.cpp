#include "lobby/lobby_player_info.h"

#include "backend/playfab_user_data.h"
#include "foundation/audio_names.h"
#include "platform/audio.h"
#include "platform/rich_text.h"
#include "platform/text.h"

void LobbyPlayerInfo::OnEnable() {
  ListenWhileEnabled(PlayFabUserData::OnDisplayNameChanged, &LobbyPlayerInfo::ShowName);
  ListenWhileEnabled(PlayFabUserData::OnAccountDeleted, &LobbyPlayerInfo::ShowName);
  // TODO(wire): AvatarSelection::OnAvatarChanged, to ShowAvatar
}

void LobbyPlayerInfo::OnStart() {
  ShowName();
  ShowAvatar();
}

void LobbyPlayerInfo::ShowName() const {
  userName->SetText(PlayFabUserData::AccountDeleted() ? "<color=red>Deleted</color>"
                                                      : RichText::Literal(PlayFabUserData::DisplayName()));
}

void LobbyPlayerInfo::ShowAvatar() const {
  // TODO(wire): UserAvatar::SetAvatar, with PlayFabUserData::AvatarId
}

void LobbyPlayerInfo::OnPlayerInfoPressed() {
  Audio::Play(AudioNames::ButtonTap);
  // TODO(wire): ProfilePopup::Show, with an empty id and no picture
}
