#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/backend_records.h"
#include "platform/event.h"
#include "platform/picture.h"

struct FacebookResult;

/// Who the player is on the backend. Each sign-in overwrites these values, and nothing clears them.
class PlayFabUserData {
 public:
  /// Raised when the name was read from the backend or accepted by it.
  static inline Event<> OnDisplayNameChanged;
  static inline Event<> OnReceivedPhotonToken;
  static inline Event<> OnAccountDeleted;

  // Held in memory, and empty until a sign-in fills them.

  static inline std::string PlayFabId;
  static inline std::string PhotonToken;  ///< For the chat. Never log it.
  static inline UserAccountInfo accountInfo;
  static inline std::string FacebookID;
  static inline PictureRef FacebookAvatar;
  static inline std::string FacebookFullName;
  static inline std::string Email;
  static inline std::string countryCode;
  static inline std::optional<DateTime> firstLogin;

  // Stored on the device; the two flags also travel with the cloud save.

  static std::string EntityId();
  static void SetEntityId(std::string value);
  /// At most 15 characters.
  static std::string DisplayName();
  static void SetDisplayName(std::string value);
  /// The first name and the initial of the last.
  static std::string FacebookName();
  static void SetFacebookName(std::string value);
  /// The number of a built-in avatar, or a Facebook user id.
  static std::string AvatarId();
  static void SetAvatarId(std::string value);
  static bool IsBanned();
  static void SetIsBanned(bool value);
  static bool AccountDeleted();
  static void SetAccountDeleted(bool value);

  static bool AvatarIsFacebookImage(std::string_view avatarID) { return avatarID.size() > 3; }
  static PictureRef GetCurrentAvatar();
  /// None while the country is unknown. The first one loaded is kept.
  static PictureRef CountryFlag();
  /// Up to the beginning of today; zero before the first sign-in.
  static TimeSpan TimespanSinceCreated();

  /// Takes the account of a sign-in, and gives it an avatar and a name if it has none.
  static void SetPlayfabData(const LoginResult& loginResult, const Action& onSetDataFinished = {});
  /// Fetches the name from the backend.
  static void SetDisplayName();
  static void SetInitialDisplayName();
  static void UpdateDisplayName(const std::string& name, Action success = {}, Action error = {});
  static void UpdateDisplayNameWithFacebook(std::string_view firstname, std::string_view lastname);
  /// Stores the avatar at once, whatever the backend answers.
  static void UpdateAvatarURL(const std::string& avatarID, Action success = {}, Action error = {});
  static void LoadFacebookData();

  /// Hands the backend's tuning to its users. `OnFinished` also follows an error, but not an answer that
  /// lacks a required key.
  static void GetTitleData(Action OnFinished);
  static void GetPhotonToken();
  static void GetBanStateFromPlayfab();
  static void CheckUserBan();

 private:
  static void TakeAvatar();
  static void UpdateDisplayNamePlayFab();
  static void UpdateDisplayNameFB();
  static void LoadUserDataCallback(const FacebookResult& result);

  static inline PictureRef cachedCountryFlag;
};
