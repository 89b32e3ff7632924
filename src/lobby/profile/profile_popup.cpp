/*
 * Fills one popup with either the player's own profile or another player's. The own one comes
 * straight from PlayFabUserData and GlobalsAccessor, and follows name and avatar changes while the
 * popup is enabled. Another's is requested from the backend behind an activity indicator, and
 * asked for again after each failure. InternalShow picks the path and sets isOwnProfile, on which
 * the update listeners depend; `showing` ties a request to the player it was made for.
 */
#include "lobby/profile/profile_popup.h"

#include "backend/playfab_user_data.h"
#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "foundation/lerp_helper.h"
#include "foundation/number_converter.h"
#include "foundation/number_format.h"
#include "lobby/profile/avatar_selection.h"
#include "lobby/profile/edit_name.h"
#include "lobby/profile/other_player_data.h"
#include "lobby/profile/user_avatar.h"
#include "platform/audio.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/text.h"

namespace {

constexpr float kRetrySeconds = 3;

std::string JoinedText(int days, const std::string& daysText) {
  // Zero also stands for an unknown join date, so that reads "Joined today" as well.
  return days <= 0 ? "Joined today" : "Joined " + daysText + " days ago";
}

}  // namespace

void ProfilePopup::Show(const std::string& playFabID, PictureRef avatar) {
  instance->InternalShow(playFabID, avatar);
}

void ProfilePopup::ShowDebug() {
  // With null callbacks the answer goes unused, and a failure is merely logged.
  OtherPlayerData::GetPlayerData(this, PlayFabUserData::PlayFabId, nullptr, nullptr);
  Show();
}

void ProfilePopup::OnEnable() {
  ListenWhileEnabled(PlayFabUserData::OnDisplayNameChanged, &ProfilePopup::UpdateName);
  ListenWhileEnabled(AvatarSelection::OnAvatarChanged, &ProfilePopup::UpdateAvatar);
  // These two keep the flag that tells OnLateUpdate which of the two screens the back button
  // closes.
  ListenWhileEnabled(AvatarSelection::OnOpen, [this] { avatarSelectionOpen = true; });
  ListenWhileEnabled(AvatarSelection::OnClosed, [this] { avatarSelectionOpen = false; });
}

void ProfilePopup::InternalShow(const std::string& playFabID, const PictureRef& avatar) {
  OnShow.Invoke();
  // Expiring drops a request still under way for the previous player, and stopping the routines
  // ends a retry that is waiting. Either could otherwise put that player's data into the new
  // profile.
  showing.Expire();
  StopAllRoutines();
  isOwnProfile = playFabID.empty() || playFabID == PlayFabUserData::PlayFabId;
  editAvatarButton->SetActive(isOwnProfile);
  editNameButton->SetActive(isOwnProfile);
  // The own profile is at hand and shows at once; another's stays behind the indicator until
  // ShowOtherProfile has filled it.
  ShowContent(isOwnProfile);
  Object().SetActive(true);
  if (isOwnProfile) {
    ShowOwnProfile();
  } else {
    LoadOtherProfileData(playFabID, avatar);
  }
}

void ProfilePopup::ShowOwnProfile() {
  UpdateAvatar();
  UpdateName();
  ShowFlag(PlayFabUserData::CountryFlag());
  const int days = PlayFabUserData::TimespanSinceCreated().Days();
  joinedDaysAgo->SetText(JoinedText(days, std::to_string(days)));
  SetupStats(GlobalsAccessor::BiggestWin(), GlobalsAccessor::GamesPlayed(),
             GlobalsAccessor::MegaJackpotsWon());
}

void ProfilePopup::LoadOtherProfileData(const std::string& playFabID, const PictureRef& avatar) {
  // Captures copies of the id and the picture, since the references may be gone when the retry
  // runs. The number of retries has no limit; they follow each failure after three seconds.
  const auto loadAgain = [=, this] { LoadOtherProfileData(playFabID, avatar); };
  OtherPlayerData::GetPlayerData(
      &showing, playFabID, [=, this](const BasePlayerData& player) { ShowOtherProfile(player, avatar); },
      [=, this] { StartRoutine(LerpHelper::CallAfter(kRetrySeconds, loadAgain)); });
}

void ProfilePopup::ShowOtherProfile(const BasePlayerData& player, const PictureRef& avatar) const {
  // The caller's picture wins over the avatar id from the backend, which also spares a fetch from
  // Facebook.
  if (avatar) {
    userAvatar->ApplyAvatarSprite(avatar);
  } else {
    userAvatar->SetAvatar(player.avatarID);
  }
  EditName::ShowName(*playerName, player.displayName);
  // If no picture comes back for the country code, ShowFlag hides the flag.
  ShowFlag(Resources::LoadPicture("Flags/" + player.countryCode));
  const int days = player.timespanSinceCreated().Days();
  joinedDaysAgo->SetText(JoinedText(days, NumberFormat::Grouped(days)));
  SetupStats(player.biggestWin, player.gamesPlayed, player.megaJackpotsWon);
  ShowContent(true);
}

void ProfilePopup::UpdateName() const {
  // The event concerns the player's own name and can arrive while another profile is on show,
  // which must not take it over.
  if (isOwnProfile) EditName::ShowName(*playerName, PlayFabUserData::DisplayName());
}

void ProfilePopup::UpdateAvatar() const {
  // Guarded for the same reason as the name.
  if (isOwnProfile) userAvatar->SetOwnAvatar(PlayFabUserData::AvatarId());
}

void ProfilePopup::ShowFlag(PictureRef picture) const {
  flag->Object().SetActive(picture != nullptr);
  flag->picture = std::move(picture);
}

void ProfilePopup::SetupStats(double biggestWin, int gamesPlayed, int liveJackpotsWon) const {
  // A dash stands for zero, so 0 games show as "–" and 1 as "1".
  const std::string none = "–";
  biggestWinStat->SetText(biggestWin > 0 ? NumberConverter::FromCentValueToString(biggestWin, false) : none);
  gamesPlayedStat->SetText(gamesPlayed > 0 ? NumberFormat::Grouped(gamesPlayed) : none);
  liveJackpotsWonStat->SetText(liveJackpotsWon > 0 ? NumberFormat::Grouped(liveJackpotsWon) : none);
}

void ProfilePopup::ShowContent(bool shown) const {
  // Exactly one of the two is switched on at a time.
  contentHolder->SetActive(shown);
  activityIndicator->SetActive(!shown);
}

void ProfilePopup::OnLateUpdate() {
  if (!Input::BackHeld()) return;
  if (avatarSelectionOpen) {
    // The picker lies on top, so it closes first and saves its selection, while the profile stays
    // open.
    AvatarSelection::instance->CloseButtonPressed();
  } else {
    CloseButtonPressed();
  }
}

void ProfilePopup::EditAvatarPressed() {
  Audio::Play(AudioNames::ButtonTap);
  AvatarSelection::Show();
}

void ProfilePopup::CloseButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  Hide();
}

void ProfilePopup::Hide() {
  // An answer that arrives after closing is dropped, and cannot start another retry.
  showing.Expire();
  Object().SetActive(false);
  OnClosed.Invoke();
}
