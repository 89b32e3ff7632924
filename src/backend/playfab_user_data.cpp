/*
 * Holds the signed-in player's profile and keeps it in step with the backend. SetPlayfabData fills
 * it from the login result, then the display name and the Facebook details follow through requests
 * of their own, so they can arrive after its callback has run. Names, avatar id and flags are
 * stored on the device, while pictures, tokens and account info live in static members. Changes to
 * the name or avatar are sent by UpdateDisplayName and UpdateAvatarURL. The ban state is read from
 * the player's data first, and a server function is asked only if that shows no ban.
 */
#include "backend/playfab_user_data.h"

#include <fmt/format.h>

#include "backend/apple_sign_in_handler.h"
#include "backend/azure_server_base.h"
#include "backend/backend.h"
#include "backend/jackpot_server_data.h"
#include "backend/playfab_data_sync.h"
#include "backend/playfab_facebook.h"
#include "backend/playfab_login.h"
#include "foundation/globals_accessor.h"
#include "foundation/number_format.h"
#include "foundation/player_pref_keys.h"
#include "foundation/qb_network.h"
#include "foundation/qb_player_prefs.h"
#include "foundation/qb_time.h"
#include "livekeno/chat/photon_chat_manager.h"
#include "lobby/bucket/bucket_handler.h"
#include "lobby/profile/avatar_sprites_asset.h"
#include "lobby/profile/edit_name.h"
#include "lobby/stamps/stamp_data.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "platform/utf8.h"

namespace {

using Quillbrook::Utils::QBPlayerPrefs;

constexpr std::string_view kEntityIdKey = "PlayFabEntityIdPlayerPrefKey";
constexpr std::string_view kDisplayNameKey = "PlayFabDisplayNamePlayerPrefKey";
constexpr std::string_view kFacebookNameKey = "PlayFabFacebookNamePlayerPrefKey";
constexpr std::string_view kAvatarIdKey = "PlayFabAvatarIdPlayerPrefKey";

std::string JoinedName(std::string_view first, std::string_view last) {
  return last.empty() ? std::string(first) : fmt::format("{} {}", first, last);
}

// "Ada" and "Byron" give "Ada B", and an empty last name gives just "Ada", without a trailing
// space.
std::string ShortName(std::string_view first, std::string_view last) {
  return JoinedName(first, Utf8::Truncate(last, 1));
}

// A failed load clears the picture, so GetCurrentAvatar shows the placeholder and not the picture
// of an earlier player.
void LoadFacebookAvatar(const std::string& id) {
  PlayFabFacebook::GetProfilePicture(
      [](const PictureRef& picture) { PlayFabUserData::FacebookAvatar = picture; },
      [](const std::string&) { PlayFabUserData::FacebookAvatar = nullptr; }, id,
      FacebookProfileImageSize::Large_200px);
}

/// The reply to a change of the profile. A caller's callback comes before the log line.
template <class Result>
Reply<Result> UpdateReply(std::function<void(const Result&)> onSuccess, Action error, const char* failure) {
  return {{}, std::move(onSuccess), [error, failure](const PlayFabError&) {
            CallIfSet(error);
            Log::Error(failure);
          }};
}

// The reference points into titleData and is valid only as long as that is.
const std::string& Required(const GetTitleDataResult& titleData, const std::string& key) {
  const auto entry = titleData.Data.find(key);
  if (entry == titleData.Data.end()) throw std::runtime_error("The title data lacks the key " + key);
  return entry->second;
}

// The first three keys are required, and a missing one throws before the settings after it are
// touched. The stamp event is optional: a configuration picked for debugging is kept, and one that
// cannot be read leaves the current one in place.
void ApplyTitleData(const GetTitleDataResult& titleData) {
  BucketHandler::SetBucketSettings(GoldenBucketSettings::FromJson(Required(titleData, "Bucket_Settings")));
  JackpotServerData::Load(Required(titleData, "Jackpots_Min_Values"));
  AppleSignInHandler::JWT = Required(titleData, "AppleJWT");
  if (const auto event = titleData.Data.find("TwoStampEvent");
      event != titleData.Data.end() && !StampData::SetByDebug) {
    if (const auto config = StampConfig::FromJson(event->second)) StampData::config = config;
  }
}

bool CanCheckBan() { return QBNetwork::InternetReachable && HasBackendSession(); }

}  // namespace

std::string PlayFabUserData::EntityId() { return Settings::GetString(kEntityIdKey); }
void PlayFabUserData::SetEntityId(std::string value) { Settings::SetString(kEntityIdKey, std::move(value)); }

std::string PlayFabUserData::DisplayName() {
  return EditName::CheckNameForLength(Settings::GetString(kDisplayNameKey, "Player"));
}
void PlayFabUserData::SetDisplayName(std::string value) {
  Settings::SetString(kDisplayNameKey, std::move(value));
}

std::string PlayFabUserData::FacebookName() { return Settings::GetString(kFacebookNameKey); }
void PlayFabUserData::SetFacebookName(std::string value) {
  Settings::SetString(kFacebookNameKey, std::move(value));
}

std::string PlayFabUserData::AvatarId() { return Settings::GetString(kAvatarIdKey); }
void PlayFabUserData::SetAvatarId(std::string value) { Settings::SetString(kAvatarIdKey, std::move(value)); }

bool PlayFabUserData::IsBanned() { return QBPlayerPrefs::GetInt(PlayerPrefKeys::IS_BANNED) == 1; }
void PlayFabUserData::SetIsBanned(bool value) { QBPlayerPrefs::SetInt(PlayerPrefKeys::IS_BANNED, value); }

bool PlayFabUserData::AccountDeleted() { return QBPlayerPrefs::GetInt(PlayerPrefKeys::ACCOUNT_DELETED) == 1; }
// The flag is stored before the event, so listeners already read the new state. Clearing it raises
// nothing.
void PlayFabUserData::SetAccountDeleted(bool value) {
  QBPlayerPrefs::SetInt(PlayerPrefKeys::ACCOUNT_DELETED, value);
  if (value) OnAccountDeleted.Invoke();
}

PictureRef PlayFabUserData::GetCurrentAvatar() {
  const std::string id = AvatarId();
  // An avatar id is either a Facebook id or the number of a sprite. The placeholder stands in
  // while the Facebook picture is loading or after it failed, and an id that is not a number falls
  // back to sprite 0.
  if (AvatarIsFacebookImage(id))
    return FacebookAvatar ? FacebookAvatar : AvatarSpritesAsset::instance.value().placeholderAvatar;
  return AvatarSpritesAsset::GetAvatarSpriteForID(NumberFormat::TryParse<int>(id).value_or(0));
}

PictureRef PlayFabUserData::CountryFlag() {
  // Nothing is kept while the country code is empty, so a code that arrives later still gets its
  // flag.
  if (!cachedCountryFlag && !countryCode.empty()) {
    cachedCountryFlag = Resources::LoadPicture("Flags/" + countryCode);
  }
  return cachedCountryFlag;
}

TimeSpan PlayFabUserData::TimespanSinceCreated() {
  // Counts up to the start of today and not to the present hour: an account created on the 10th at
  // 15:00 gives 33 hours throughout the 12th. On the day of creation the result is zero or
  // negative.
  return firstLogin ? QBTime::Now().Date() - *firstLogin : TimeSpan();
}

void PlayFabUserData::SetPlayfabData(const LoginResult& loginResult, const Action& onSetDataFinished) {
  accountInfo = loginResult.InfoResultPayload.AccountInfo.value_or(UserAccountInfo{});
  if (PlayFabFacebook::IsLoggedIn()) LoadFacebookData();
  // Must come before TakeAvatar, which compares the stored avatar with this id.
  FacebookID = accountInfo.FacebookInfo.value_or(UserFacebookInfo{}).FacebookId;
  TakeAvatar();
  SetDisplayName();

  // These are fallbacks for a login result without a profile. The creation date and the first
  // location, when present, replace them.
  firstLogin = QBTime::Now();
  countryCode = QBPlayerPrefs::GetString(PlayerPrefKeys::USER_COUNTRY_CODE);
  if (const auto& profile = loginResult.InfoResultPayload.PlayerProfile) {
    firstLogin = profile->Created;
    if (!profile->Locations.empty()) countryCode = profile->Locations.front().CountryCode;
  }
  CallIfSet(onSetDataFinished);
}

// Settles the avatar after a sign-in. An account without one gets a random one. A Facebook picture
// that is not this account's is replaced: stored "111" with FacebookID "222" becomes "222", or a
// random avatar if FacebookID is empty. Anything else is taken over as it is, without a request.
void PlayFabUserData::TakeAvatar() {
  const std::string& stored = accountInfo.TitleInfo.AvatarUrl;
  if (stored.empty()) {
    UpdateAvatarURL(AvatarSpritesAsset::GetRandomAvatarID());
  } else if (AvatarIsFacebookImage(stored) && stored != FacebookID) {
    UpdateAvatarURL(FacebookID.empty() ? AvatarSpritesAsset::GetRandomAvatarID() : FacebookID);
  } else {
    SetAvatarId(stored);
  }
  // AvatarId is read again, as each branch above has set it by now, even where the backend has yet
  // to answer.
  if (AvatarIsFacebookImage(AvatarId())) LoadFacebookAvatar(AvatarId());
}

// Fetches the name afresh instead of using the login result. The event is raised even if the name
// is the same, and comes again if an initial name has to be sent and is accepted.
void PlayFabUserData::SetDisplayName() {
  Backend().GetAccountInfo({.onSuccess = [](const GetAccountInfoResult& result) {
    accountInfo = result.AccountInfo;
    SetDisplayName(accountInfo.TitleInfo.DisplayName);
    SetInitialDisplayName();
    OnDisplayNameChanged.Invoke();
  }});
}

void PlayFabUserData::SetInitialDisplayName() {
  // The caller has just stored the backend's name, so an empty one means that the account has none
  // yet.
  if (!DisplayName().empty()) return;
  const auto update = FacebookName().empty() ? UpdateDisplayNamePlayFab : UpdateDisplayNameFB;
  // The flag turns true only after the login callback has returned. Until then the update waits
  // for the next login event.
  if (PlayFabLogin::IsLoggedIn) return update();
  EventExtension::AddSingleCallListener(PlayFabLogin::OnLoggedIntoPlayfab, update);
}

void PlayFabUserData::UpdateDisplayNamePlayFab() { UpdateDisplayName("Player #" + PlayFabId); }

void PlayFabUserData::UpdateDisplayNameFB() { UpdateDisplayName(FacebookName()); }

void PlayFabUserData::UpdateDisplayNameWithFacebook(std::string_view firstname, std::string_view lastname) {
  UpdateDisplayName(ShortName(firstname, lastname));
}

void PlayFabUserData::UpdateDisplayName(const std::string& name, Action success, Action error) {
  // Without a session nothing is changed or sent, and only the error callback runs.
  if (!HasBackendSession()) return CallIfSet(error);
  // An empty name is filled at once, so that there is something to show. An existing one stays
  // until the backend accepts the new name.
  if (DisplayName().empty()) SetDisplayName(name);
  const auto onAccepted = [success](const UpdateUserTitleDisplayNameResult& result) {
    // Takes the name from the reply and not from the request, so the backend has the last word on
    // it.
    SetDisplayName(result.DisplayName);
    CallIfSet(success);
    OnDisplayNameChanged.Invoke();
    Log::Info(fmt::format("Set new display name to <b>{}</b>", DisplayName()));
  };
  Backend().UpdateUserTitleDisplayName(
      name, UpdateReply<UpdateUserTitleDisplayNameResult>(onAccepted, std::move(error),
                                                          "Update Display Name failed!"));
}

void PlayFabUserData::UpdateAvatarURL(const std::string& avatarID, Action success, Action error) {
  Log::Info("Update Avatar ID: " + avatarID);
  // Stored before the request is sent, because TakeAvatar reads it back straight away. A refused
  // request leaves it in place.
  SetAvatarId(avatarID);
  const auto onAccepted = [success](EmptyResult) {
    CallIfSet(success);
    Log::Info(fmt::format("Set new Avatar URL name to <b>{}</b>", AvatarId()));
  };
  Backend().UpdateAvatarUrl(
      avatarID, UpdateReply<EmptyResult>(onAccepted, std::move(error), "Update Avatar URL failed!"));
}

void PlayFabUserData::LoadFacebookData() {
  Log::Info("LoadFacebookData");
  Services::Get<FacebookSdk>().API("/me?fields=first_name,last_name,email", FacebookSdk::Method::Get,
                                   LoadUserDataCallback);
}

void PlayFabUserData::LoadUserDataCallback(const FacebookResult& result) {
  // Cleared first, so that an error or an answer without names does not leave an earlier account's
  // name behind.
  SetFacebookName("");
  if (!result.Error.empty()) return;
  if (auto fields = result.ResultDictionary; fields.contains("first_name") && fields.contains("last_name")) {
    SetFacebookName(ShortName(fields["first_name"], fields["last_name"]));
    FacebookFullName = JoinedName(fields["first_name"], fields["last_name"]);
    // Only the account's own save tells whether its player has chosen a name.
    PlayFabDataSync::WhenReconciled([] {
      if (!GlobalsAccessor::HasChangedUsername()) UpdateDisplayNameFB();
    });
    FacebookID = fields["id"];
    Email = fields["email"];
    // The stored address is replaced only by one that is not empty, as the answer may come without
    // an email.
    if (!Email.empty()) Settings::SetString(PlayerPrefKeysNotSync::USER_EMAIL, Email);
  }
  // Also reached when the names are missing, but not after an error. In the Facebook API "me"
  // stands for the signed-in user.
  LoadFacebookAvatar("me");
}

// OnFinished also runs after a failed request, so whoever waits for the title data can go on
// without it.
void PlayFabUserData::GetTitleData(Action OnFinished) {
  const auto onAnswer = [OnFinished](const GetTitleDataResult& titleData) {
    ApplyTitleData(titleData);
    CallIfSet(OnFinished);
  };
  const auto onError = [OnFinished](const PlayFabError& error) {
    Log::Info("PlayFab Got error getting event titleData:");
    Log::Info(error.GenerateErrorReport());
    CallIfSet(OnFinished);
  };
  Backend().GetTitleData({{}, onAnswer, onError});
}

void PlayFabUserData::GetPhotonToken() {
  const auto onAnswer = [](const GetPhotonAuthenticationTokenResult& result) {
    // Stored before the event, so that listeners can read it. After an error no event is raised.
    PhotonToken = result.PhotonCustomAuthenticationToken;
    OnReceivedPhotonToken.Invoke();
  };
  const auto onError = [](const PlayFabError& error) { Log::Info("TOKEN ERROR = " + error.ErrorMessage); };
  Backend().GetPhotonAuthenticationToken(PhotonChatManager::photonApplicationID(), {{}, onAnswer, onError});
}

void PlayFabUserData::GetBanStateFromPlayfab() {
  if (!CanCheckBan()) return;
  const auto onAnswer = [](const GetUserDataResult& result) {
    // Only the presence of the key counts, not its value. A missing key lifts an earlier ban until
    // CheckUserBan has answered, while a failed request leaves the state as it was.
    SetIsBanned(result.Data.contains("Ban"));
    if (!IsBanned()) CheckUserBan();
  };
  const auto onError = [](const PlayFabError& error) {
    Log::Info("Get Ban State Error = " + error.GenerateErrorReport());
  };
  Backend().GetUserReadOnlyData({"Ban"}, {{}, onAnswer, onError});
}

void PlayFabUserData::CheckUserBan() {
  // Checked again, because this can run after a reply, when the network or the session may be
  // gone.
  if (!CanCheckBan()) return;
  AzureServerBase::CallAzureFunction(
      "CheckUserStats",
      [](const ExecuteFunctionResult& result) {
        // This answer can set a ban but never lift one: anything other than "true" changes
        // nothing.
        if (result.FunctionResult == "true") SetIsBanned(true);
      },
      [](const PlayFabError& error) { Log::Info("Check User Ban Error = " + error.ErrorMessage); },
      FunctionParameters{{"playerID", PlayFabId}});
}
