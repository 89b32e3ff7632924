#include "lobby/lobby_player_info.h"

#include "foundation/audio_names.h"
#include "platform/audio.h"
#include "platform/text.h"

void LobbyPlayerInfo::OnEnable() {
  // TODO(wire): PlayFabUserData::OnDisplayNameChanged and OnAccountDeleted, to ShowName
  // TODO(wire): AvatarSelection::OnAvatarChanged, to ShowAvatar
}

void LobbyPlayerInfo::OnStart() {
  ShowName();
  ShowAvatar();
}

void LobbyPlayerInfo::ShowName() const {
  // TODO(wire): PlayFabUserData::DisplayName, literally, or "<color=red>Deleted</color>" when AccountDeleted
}

void LobbyPlayerInfo::ShowAvatar() const {
  // TODO(wire): UserAvatar::SetAvatar, with PlayFabUserData::AvatarId
}

void LobbyPlayerInfo::OnPlayerInfoPressed() {
  Audio::Play(AudioNames::ButtonTap);
  // TODO(wire): ProfilePopup::Show, with an empty id and no picture
}
