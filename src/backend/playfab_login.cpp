/*
 * Signs the device in to the backend by device id, Facebook or Apple, and links those identities
 * to the account in use. Successful sign-ins pass through LoginReply, which stores the player's
 * ids and holds uploads before the caller is told. Facebook and Apple share one path for linking:
 * when the backend answers that the identity is already taken, SwitchAccount moves the device to
 * the account that owns it. The device id kept in the secure store is what leads back to an
 * account at the next sign-in.
 */
#include "backend/playfab_login.h"

#include <fmt/format.h>

#include "backend/apple_sign_in_handler.h"
#include "backend/backend.h"
#include "backend/playfab_data_sync.h"
#include "backend/playfab_facebook.h"
#include "backend/playfab_user_data.h"
#include "foundation/events.h"
#include "foundation/player_pref_keys.h"
#include "foundation/qb_player_prefs.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/secure_store.h"
#include "protocol/wire.h"

namespace {

using enum PlayFabErrorCode;
using LoginCallback = PlayFabLogin::LoginCallback;
using Outcomes = PlayFabLogin::Outcomes;
using Quillbrook::Utils::QBPlayerPrefs;

constexpr const char* kDeviceIdKey = "deviceID";
// Makes the login result carry the account info and the profile, from which
// PlayFabUserData::SetPlayfabData fills the player's data.
constexpr CombinedInfoRequestParams requestParams{.GetUserAccountInfo = true, .GetPlayerProfile = true};

LoginOptions Options(bool createAccount) {
  return {std::string(protocol::kTitleId), createAccount, requestParams};
}

// The ids are stored and uploads are held before onLoggedIn runs, so the callback can rely on
// both. IsLoggedIn is set only afterwards, so during the first sign-in's callback it is still
// false.
Reply<LoginResult> LoginReply(LoginCallback onLoggedIn, ErrorCallback onError) {
  const auto onSuccess = [onLoggedIn](const LoginResult& result) {
    PlayFabUserData::SetEntityId(result.EntityToken.Entity.Id);
    PlayFabUserData::PlayFabId = result.PlayFabId;
    PlayFabDataSync::HoldUploads();
    CallIfSet(onLoggedIn, result);
    PlayFabLogin::IsLoggedIn = true;
  };
  return {{}, onSuccess, std::move(onError)};
}

// Goes on to next after a success and after an error alike, so one failed step does not break a
// chain of requests. Here next is called unchecked and must be set.
Reply<EmptyResult> WhateverTheAnswer(Action next) {
  return {{}, [next](EmptyResult) { next(); }, [next](const PlayFabError&) { next(); }};
}

// Runs next whether or not the link succeeds. After a failure the Android flag stays as it was, so
// a device that signed in by its iOS id does so again next time and retries the link.
void LinkAndroidId(Action next = {}) {
  const auto onLinked = [next](EmptyResult) {
    Log::Info("PlayFab Device ID link success");
    PlayFabLogin::SetLoginWithAndroid(true);
    CallIfSet(next);
  };
  const auto onError = [next](const PlayFabError& error) {
    Log::Info("OnLinkDeviceIDFailure: " + error.GenerateErrorReport());
    CallIfSet(next);
  };
  Backend().LinkAndroidDeviceID(PlayFabLogin::GetDeviceID(), /*forceLink=*/true, {{}, onLinked, onError});
}

/// Takes this device from the account that is signed in to the one that `login` leads to.
void SwitchAccount(std::function<void(LoginCallback, ErrorCallback)> login, const Outcomes& outcomes) {
  const std::string deviceId = PlayFabLogin::GetDeviceID();
  const auto onSwitched = [deviceId, outcomes](const LoginResult& result) {
    // The result is copied, because the report waits until both link requests have been answered.
    const Action report = [outcomes, result] { CallIfSet(outcomes.onLoggedIntoNewPlayfabAccount, result); };
    Log::Info("Link");
    // Both forms of the id move, or the next sign-in by device would lead back to the old account.
    Backend().LinkIOSDeviceID(deviceId, WhateverTheAnswer([report] { LinkAndroidId(report); }));
  };
  Log::Info("Unlink");
  // The order matters: the unlink needs the old account's credentials, which are then forgotten,
  // and only after that does login open the other account. A failed unlink does not stop the
  // switch.
  Backend().UnlinkIOSDeviceID(deviceId, WhateverTheAnswer([login, onSwitched, outcomes] {
                                Log::Info("continueWithLogout");
                                Backend().ForgetAllCredentials();
                                login(onSwitched, outcomes.onFailure);
                              }));
}

Reply<EmptyResult> LinkReply(const char* provider, std::function<void(LoginCallback, ErrorCallback)> login,
                             const Outcomes& outcomes) {
  const auto onError = [provider, login, outcomes](const PlayFabError& error) {
    Log::Info(fmt::format("Error while trying to link {} Account: {}", provider, ToString(error.Error)));
    // These codes mean that the identity is already tied to an account, so the device follows it
    // there. Any other error goes to onFailure and leaves the device where it is.
    const bool isClaimed = error.Error == AccountAlreadyLinked ||
                           error.Error == LinkedAccountAlreadyClaimed ||
                           error.Error == LinkedIdentifierAlreadyClaimed;
    isClaimed ? SwitchAccount(login, outcomes) : CallIfSet(outcomes.onFailure, error);
  };
  return {{}, [outcomes](EmptyResult) { CallIfSet(outcomes.onAccountsLinked); }, onError};
}

void AuthenticateWithFacebook(std::function<void(FacebookLoginResult)> onOutcome) {
  // The listener is added before the authentication starts, so that an outcome raised at once is
  // not missed.
  EventExtension::AddSingleCallListener(PlayFabFacebook::OnAuthentificationCompleted, std::move(onOutcome));
  PlayFabFacebook::AuthentificateWithFacebook();
}

std::string FacebookToken() {
  return Services::Get<FacebookSdk>().CurrentAccessToken().value_or(FacebookAccessToken{}).TokenString;
}

}  // namespace

bool PlayFabLogin::LoginWithAndroid() {
  return QBPlayerPrefs::GetInt(PlayerPrefKeys::LOGIN_WITH_ANDROID) == 1;
}
void PlayFabLogin::SetLoginWithAndroid(bool value) {
  QBPlayerPrefs::SetInt(PlayerPrefKeys::LOGIN_WITH_ANDROID, value);
}

// A stored id wins over what the device reports now: with "A" stored and "B" reported, the answer
// stays "A", and so does the account. An empty stored id counts as none and is replaced.
std::string PlayFabLogin::GetDeviceID() {
  SecureStore& keychain = Services::Get<SecureStore>();
  if (const auto stored = keychain.Get(kDeviceIdKey); stored && !stored->empty()) return *stored;
  const std::string& identifier = Services::Get<Device>().info.uniqueIdentifier;
  keychain.Set(kDeviceIdKey, identifier);
  return identifier;
}

void PlayFabLogin::LoginWithDeviceID(LoginCallback onSuccess, ErrorCallback onFailure) {
  const std::string deviceId = GetDeviceID();
  WillPotentiallyLinkIdentity = false;
  // Runs after any error of the first attempt, which may not create an account, and this time
  // allows it. If this attempt fails too, onFailure gets the second error and not the first.
  const auto OnTryLoginForNewAccount = [deviceId, onSuccess, onFailure](const PlayFabError&) {
    Backend().LoginWithAndroidDeviceID(deviceId, Options(true), LoginReply(onSuccess, onFailure));
  };

  if (LoginWithAndroid()) {
    Log::Info("Android Login as Android");
    Backend().LoginWithAndroidDeviceID(deviceId, Options(false),
                                       LoginReply(onSuccess, OnTryLoginForNewAccount));
  } else {
    Log::Info("Android Login as iOS");
    // Linking the Android id after a sign-in by iOS id sets the flag, so that the next sign-in
    // takes the branch above. The caller is told first and does not wait for the link.
    const auto onLoggedIn = [onSuccess](const LoginResult& result) {
      CallIfSet(onSuccess, result);
      LinkAndroidId();
    };
    Backend().LoginWithIOSDeviceID(deviceId, Options(false), LoginReply(onLoggedIn, OnTryLoginForNewAccount));
  }
}

void PlayFabLogin::LoginWithFacebook(Outcomes outcomes) {
  if (HasBackendSession()) {
    WillPotentiallyLinkIdentity = true;
    Log::Info("PUSHNOTIFICATION WONT BE CALLED, ALREADY LOGGED IN");
    return LinkPlayfabToFacebook(std::move(outcomes));
  }
  AuthenticateWithFacebook([outcomes](FacebookLoginResult result) {
    LoginToPlayfabWithFacebook(result, outcomes.onLoggedIn, outcomes.onFailure);
  });
}

void PlayFabLogin::LoginToPlayfabWithFacebook(FacebookLoginResult fbAuthResult, LoginCallback onLoggedIn,
                                              ErrorCallback onError) {
  // Only Failiure ends here. Any other result goes on to the backend with whatever token there is,
  // and is judged there.
  if (fbAuthResult == FacebookLoginResult::Failiure) {
    return CallIfSet(onError,
                     PlayFabError{FacebookAPIError, "Facebook Authentification or Initialization Failed"});
  }
  Backend().LoginWithFacebook(FacebookToken(), Options(true),
                              LoginReply(std::move(onLoggedIn), std::move(onError)));
}

void PlayFabLogin::LinkPlayfabToFacebook(Outcomes outcomes) {
  AuthenticateWithFacebook([outcomes](FacebookLoginResult result) {
    if (result == FacebookLoginResult::Failiure) {
      Log::Error("Linking Playfab account to Facebook resulted in FacebookLoginResult.Failiure");
      return CallIfSet(outcomes.onFailure, PlayFabError{FacebookAPIError, "FBAuth failed with Failiure"});
    }
    // The outcome of this authentication is bound in front, which leaves the two callbacks that
    // SwitchAccount passes. A switch can thus sign in without asking the player to authenticate
    // again.
    Backend().LinkFacebookAccount(
        FacebookToken(),
        LinkReply("Facebook", std::bind_front(LoginToPlayfabWithFacebook, result), outcomes));
  });
}

void PlayFabLogin::LoginWithApple(Outcomes outcomes) {
  Log::Info("LoginWithApple...");
  WillPotentiallyLinkIdentity = true;
  // Without a token the backend refuses, so a cancelled dialogue ends as any other failure does.
  AppleSignInHandler::Login([outcomes](bool) {
    // The session is looked up when the dialogue ends, not when it opens, as it may have begun or
    // ended in between.
    if (HasBackendSession()) return LinkPlayfabToApple(outcomes);
    LoginToPlayfabWithApple(outcomes.onLoggedIn, outcomes.onFailure);
  });
}

void PlayFabLogin::LoginToPlayfabWithApple(LoginCallback onLoggedIn, ErrorCallback onError) {
  // A caller can therefore see onError followed by onLoggedIn, or onError twice, and must not take
  // the first error as the end of the sign-in.
  const auto fallBack = [onLoggedIn, onError](const PlayFabError& error) {
    CallIfSet(onError, error);
    Log::Info("AppleLogin failed, returning to login with DeviceID");
    LoginWithDeviceID(onLoggedIn, onError);
    PlayFabFacebook::CanLogin();
  };
  Backend().LoginWithApple(AppleSignInHandler::StoredIdentityToken(), Options(true),
                           LoginReply(onLoggedIn, fallBack));
}

void PlayFabLogin::LinkPlayfabToApple(Outcomes outcomes) {
  Backend().LinkApple(AppleSignInHandler::StoredIdentityToken(),
                      LinkReply("Apple", LoginToPlayfabWithApple, outcomes));
}

// The stored device id and the Android flag are kept, so a later sign-in by device sends the same
// id as before.
void PlayFabLogin::Logout() {
  WillPotentiallyLinkIdentity = false;
  Backend().ForgetAllCredentials();
  if (PlayFabFacebook::IsLoggedIn()) PlayFabFacebook::Logout();
}

void PlayFabLogin::UnlinkFacebook(const Action&, const ErrorCallback&) {
  Log::Error(
      "Functionality disabled. (We currently do not want to ever unlink a facebook account from a playfab "
      "account.)");
}
