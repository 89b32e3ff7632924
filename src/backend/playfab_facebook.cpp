/*
 * Runs the Facebook sign-in and sends Graph requests, turning the answers into callbacks and
 * events. Authentication starts with InitializeFacebook and tries a token that is at hand, then a
 * refresh, and last the login dialog; its branches end in Complete, which sets the flag and raises
 * the event. The Graph reads share Get, which sorts out failures before an answer is read.
 */
#include "backend/playfab_facebook.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "backend/backend.h"
#include "foundation/globals_accessor.h"
#include "platform/frame_clock.h"
#include "platform/log.h"

namespace {

constexpr const char* kPermission = "public_profile";

FacebookSdk& FB() { return Services::Get<FacebookSdk>(); }

// On success the flag changes first, so that listeners of the outcome already find IsLoggedIn
// true.
void Complete(FacebookLoginResult outcome) {
  if (outcome == FacebookLoginResult::Success) PlayFabFacebook::SetIsLoggedIn(true);
  PlayFabFacebook::OnAuthentificationCompleted.Invoke(outcome);
}

// Without a token the attempt counts as failed, whatever the cause, and the flag in
// GlobalsAccessor is taken back.
void OnLoginAnswer(const FacebookResult& result) {
  if (result.AccessToken) return Complete(FacebookLoginResult::Success);
  Log::Error("User cancelled login");
  GlobalsAccessor::SetFacebookLogged(false);
  Complete(FacebookLoginResult::Failiure);
}

void OnRefreshAnswer(const FacebookResult& result) {
  // A refreshed token is enough only if it carries the permission the game asks for; otherwise the
  // login request follows.
  if (result.AccessToken && std::ranges::count(result.AccessToken->Permissions, kPermission) > 0) {
    return Complete(FacebookLoginResult::Success);
  }
  FB().LogInWithReadPermissions({kPermission}, OnLoginAnswer);
}

void Get(const std::string& query, FacebookSdk::Callback onSuccess,
         PlayFabFacebook::FailureCallback onFailure) {
  FB().API(query, FacebookSdk::Method::Get, [onSuccess, onFailure](const FacebookResult& result) {
    // onFailure may be empty, but onSuccess is called unchecked and must be set.
    result.Failed() ? CallIfSet(onFailure, result.Error) : onSuccess(result);
  });
}

}  // namespace

void PlayFabFacebook::SetIsLoggedIn(bool value) {
  // The events fire only on a change, and after the new value is in place. Logging out twice in a
  // row raises OnLoggedOut once.
  if (std::exchange(isLoggedIn, value) != value) (value ? OnLoggedIn : OnLoggedOut).Invoke();
}

void PlayFabFacebook::InitializeFacebook(std::function<void(bool)> onFinished) {
  // Serves the first start and later calls alike, so the app is activated each time. Init hands
  // over no outcome, so the state is asked for again here.
  const auto finish = [onFinished] {
    if (FB().IsInitialized()) FB().ActivateApp();
    CallIfSet(onFinished, FB().IsInitialized());
  };
  if (FB().IsInitialized()) return finish();
  // Game time stands still while the SDK reports the game as hidden.
  FB().Init(finish, [](bool isGameShown) { FrameClock::timeScale = isGameShown ? 1 : 0; });
}

void PlayFabFacebook::CanLogin(std::function<void(bool)> result) {
  InitializeFacebook([result](bool) { CallIfSet(result, FB().CurrentAccessToken().has_value()); });
}

void PlayFabFacebook::AuthentificateWithFacebook() {
  Log::Info("Facebook AuthentificateWithFacebook");
  InitializeFacebook([](bool initialized) {
    if (!initialized) {
      Log::Error("Failed to Initialize Facebook SDK");
      Complete(FacebookLoginResult::Failiure);
    } else if (FB().CurrentAccessToken()) {
      Complete(FacebookLoginResult::Success);
    } else {
      FB().RefreshCurrentAccessToken(OnRefreshAnswer);
    }
  });
}

void PlayFabFacebook::Logout() {
  FB().LogOut();
  SetIsLoggedIn(false);
}

void PlayFabFacebook::GetFriends(std::function<void(const std::vector<FacebookFriendData>&)> onResult,
                                 FailureCallback onFailure, const std::string& id) {
  const auto read = [onResult](const FacebookResult& result) {
    onResult(FacebookFriendData::ListFromJson(result.RawResult));
  };
  Get(fmt::format("/{}/friends", id), read, std::move(onFailure));
}

void PlayFabFacebook::GetProfilePicture(std::function<void(const PictureRef&)> onResult,
                                        FailureCallback onFailure, const std::string& id,
                                        FacebookProfileImageSize size) {
  // The order must follow FacebookProfileImageSize, whose value is the index: Large_200px is 2 and
  // gives "large". A value beyond the three makes at() throw.
  static constexpr std::array profileImageTypes{"small", "normal", "large"};
  const auto read = [onResult](const FacebookResult& result) { onResult(result.Texture); };
  Get(fmt::format("/{}/picture?type={}", id, profileImageTypes.at(static_cast<std::size_t>(size))), read,
      std::move(onFailure));
}

void PlayFabFacebook::GetFirstAndLastName(
    std::function<void(const std::string&, const std::string&)> onFirstAndLastnameReceived,
    FailureCallback onFailure, const std::string& id) {
  const auto read = [onFirstAndLastnameReceived, onFailure](const FacebookResult& result) {
    const auto& fields = result.ResultDictionary;
    // The request itself has succeeded here, but an answer that lacks either name still counts as
    // a failure.
    if (!fields.contains("first_name") || !fields.contains("last_name")) {
      return CallIfSet(onFailure, result.Error);
    }
    onFirstAndLastnameReceived(fields.at("first_name"), fields.at("last_name"));
  };
  Get(fmt::format("/{}?fields=first_name,last_name", id), read, onFailure);
}

void PlayFabFacebook::DeletePendingAppRequest(const std::string& id, Action onSuccess,
                                              FailureCallback onError) {
  // The id alone is the path of the Graph call, and either callback may be empty.
  FB().API(id, FacebookSdk::Method::Delete, [onSuccess, onError](const FacebookResult& result) {
    if (!result.Failed()) return CallIfSet(onSuccess);
    CallIfSet(onError, fmt::format("Cancelled: {}\n{}", result.Cancelled ? "True" : "False", result.Error));
  });
}

void PlayFabFacebook::SendFriendInvite(FacebookSdk::Callback onResult, std::string headline,
                                       std::string message, std::vector<std::string> toIds) {
  // The filter limits the invitation to people who don't use the app yet.
  FB().AppRequest({std::move(message), std::move(toIds), {"app_non_users"}, std::move(headline)},
                  std::move(onResult));
}

void PlayFabFacebook::PostUrl(const std::string& url, FacebookSdk::Callback onResult,
                              const std::string& toId) {
  FB().FeedShare(toId, url, std::move(onResult));
}
