#pragma once

#include <string>

#include "platform/backend_client.h"

enum class FacebookLoginResult;

/// Signs in to the backend, and ties further identities to the account. It never retries, and never decides
/// when to sign in: that is `LoginHandler`'s job.
class PlayFabLogin {
 public:
  using LoginCallback = std::function<void(const LoginResult&)>;

  /// The ways in which a sign-in with Facebook or Apple can end.
  struct Outcomes {
    LoginCallback onLoggedIn;  ///< There was no session before.
    Action onAccountsLinked;   ///< The identity now leads to the account that was signed in.
    /// The identity had an account of its own, to which this device has moved.
    LoginCallback onLoggedIntoNewPlayfabAccount;
    ErrorCallback onFailure;
  };

  /// Raised whenever the game counts as logged in, which can be offline and more than once.
  static inline Event<> OnLoggedIntoPlayfab;
  /// Once true it stays so. Whether there is a session now is `BackendClient::IsClientLoggedIn`.
  static inline bool IsLoggedIn = false;
  /// A sign-in that may link or switch identities is under way.
  static inline bool WillPotentiallyLinkIdentity = false;

  /// Whether the backend knows the device id as an Android id, and not only as an iOS id.
  static bool LoginWithAndroid();
  static void SetLoginWithAndroid(bool value);
  /// The first id that this device ever used.
  static std::string GetDeviceID();

  /// Creates an account if the device has none.
  static void LoginWithDeviceID(LoginCallback onSuccess, ErrorCallback onFailure);
  /// Both sign in or, when there is a session, link.
  static void LoginWithFacebook(Outcomes outcomes);
  static void LoginWithApple(Outcomes outcomes);

  static void LoginToPlayfabWithFacebook(FacebookLoginResult fbAuthResult, LoginCallback onLoggedIn,
                                         ErrorCallback onError);
  static void LinkPlayfabToFacebook(Outcomes outcomes);
  /// A failure is reported and then followed by a sign-in with the device id, to the same callbacks.
  static void LoginToPlayfabWithApple(LoginCallback onLoggedIn, ErrorCallback onError);
  static void LinkPlayfabToApple(Outcomes outcomes);

  static void Logout();
  /// Switched off: it only logs an error.
  static void UnlinkFacebook(const Action& onSuccess, const ErrorCallback& onFailure);
};
