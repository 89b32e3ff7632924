/*
 * Fills one row of a winners list from a winner's record and opens that winner's profile when the
 * avatar is pressed. The signed-in player's own row takes name and avatar from the live user data
 * instead of the record, and two change events refresh them while the list is shown.
 */
#include "livekeno/winner_entry_module.h"

#include <fmt/format.h>

#include "backend/playfab_user_data.h"
#include "foundation/audio_names.h"
#include "foundation/number_converter.h"
#include "lobby/profile/avatar_selection.h"
#include "lobby/profile/edit_name.h"
#include "lobby/profile/profile_popup.h"
#include "lobby/profile/user_avatar.h"
#include "platform/audio.h"
#include "platform/text.h"

void WinnerEntryModule::Init(const LiveKenoWinnerData& winner, int index) {
  winnerData = winner;
  if (winner.playfabID == PlayFabUserData::PlayFabId) {
    ShowOwnAvatar();
    ShowOwnName();
    AvatarSelection::OnAvatarChanged.AddListener(this, &WinnerEntryModule::ShowOwnAvatar);
    PlayFabUserData::OnDisplayNameChanged.AddListener(this, &WinnerEntryModule::ShowOwnName);
  } else {
    avatar->SetAvatar(winner.avatar);
    EditName::ShowName(*playerNameText, winner.username);
  }
  // Index 0 reads "1." and has no highlight; index 1 reads "2." and has one.
  placementText->SetText(fmt::format("{}.", index + 1));
  playerWinningsText->SetText(NumberConverter::FromCentValueToString(winner.win));
  hitsText->SetText(fmt::format("HIT {}", winner.hits));
  highlighter->SetActive(index % 2 == 1);
}

void WinnerEntryModule::ShowOwnAvatar() { avatar->SetAvatar(PlayFabUserData::AvatarId()); }

void WinnerEntryModule::ShowOwnName() {
  playerNameText->SetText(RichText::Literal(PlayFabUserData::DisplayName()));
}

void WinnerEntryModule::OnAvatarPressed() {
  Audio::Play(AudioNames::ButtonTap);
  // Hands over the picture on display, which in the player's own row can be newer than the one in
  // `winnerData`.
  ProfilePopup::Show(winnerData.playfabID, avatar->ShownPicture());
}
