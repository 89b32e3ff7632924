#pragma once

#include <string>
#include <vector>

#include "backend/facebook_records.h"
#include "platform/facebook_sdk.h"

enum class FacebookLoginResult { Success, Failiure };
enum class FacebookProfileImageSize { Small_50px, Normal_100px, Large_200px };

using FacebookAuthentificationResultEvent = Event<FacebookLoginResult>;

/// The game's side of Facebook: authentication, and a few Graph requests.
class PlayFabFacebook {
 public:
  using FailureCallback = std::function<void(const std::string&)>;

  /// Raised once for each authentication, after `OnLoggedIn`.
  static inline FacebookAuthentificationResultEvent OnAuthentificationCompleted;
  static inline Event<> OnLoggedIn;
  static inline Event<> OnLoggedOut;

  /// False at every start, until an authentication succeeds.
  static bool IsLoggedIn() { return isLoggedIn; }
  static void SetIsLoggedIn(bool value);

  static void InitializeFacebook(std::function<void(bool)> onFinished);
  /// Initialises, and then tells whether there is an access token.
  static void CanLogin(std::function<void(bool)> result = {});
  /// Asks the player only when there is no access token.
  static void AuthentificateWithFacebook();
  static void Logout();

  /// An id may be "me".
  static void GetFriends(std::function<void(const std::vector<FacebookFriendData>&)> onResult,
                         FailureCallback onFailure, const std::string& id);
  static void GetProfilePicture(std::function<void(const PictureRef&)> onResult, FailureCallback onFailure,
                                const std::string& id, FacebookProfileImageSize size);
  static void GetFirstAndLastName(
      std::function<void(const std::string&, const std::string&)> onFirstAndLastnameReceived,
      FailureCallback onFailure, const std::string& id);
  static void DeletePendingAppRequest(const std::string& id, Action onSuccess, FailureCallback onError);
  static void SendFriendInvite(FacebookSdk::Callback onResult, std::string headline, std::string message,
                               std::vector<std::string> toIds);
  static void PostUrl(const std::string& url, FacebookSdk::Callback onResult, const std::string& toId);

 private:
  static inline bool isLoggedIn = false;
};
