#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/backend_records.h"
#include "platform/event.h"

using ErrorCallback = std::function<void(const PlayFabError&)>;

/// Where a call's answer goes. Either callback may be left out.
template <class Result>
struct Reply {
  Owner owner;
  std::function<void(const Result&)> onSuccess;
  ErrorCallback onError;
};

/// The game backend. A service:
///
///     Services::Get<BackendClient>().GetTime({this, onTime, onError});
///
/// Each call is answered exactly once, by success or by error, in a later frame and on the main thread,
/// unless the reply's owner is gone by then. A backend that can't be reached gives `ConnectionError`, and
/// every call but a login gives `NotAuthenticated` while nobody is logged in. Nothing is retried.
class BackendClient {
 public:
  /// The backend no longer accepts the session. The client has forgotten it, and raises this just before the
  /// refused call's error.
  static inline Event<> OnSessionExpired;

  virtual ~BackendClient() = default;

  /// The backend's address, below which `Http` reaches the location lookup at "/check".
  virtual std::string Url() const = 0;

  /// True from a successful login until the credentials are forgotten or the session expires.
  virtual bool IsClientLoggedIn() const = 0;
  virtual void ForgetAllCredentials() = 0;
  /// The entity of the player who is logged in.
  virtual EntityKey Entity() const = 0;

  virtual void LoginWithAndroidDeviceID(const std::string& deviceId, const LoginOptions& options,
                                        Reply<LoginResult> reply) = 0;
  virtual void LoginWithIOSDeviceID(const std::string& deviceId, const LoginOptions& options,
                                    Reply<LoginResult> reply) = 0;
  virtual void LoginWithFacebook(const std::string& accessToken, const LoginOptions& options,
                                 Reply<LoginResult> reply) = 0;
  virtual void LoginWithApple(const std::string& identityToken, const LoginOptions& options,
                              Reply<LoginResult> reply) = 0;

  /// An identity that is linked already gives `AccountAlreadyLinked` for this account, and for another one
  /// `LinkedAccountAlreadyClaimed` or `LinkedIdentifierAlreadyClaimed`. Force takes it over instead.
  virtual void LinkAndroidDeviceID(const std::string& deviceId, bool forceLink, Reply<EmptyResult> reply) = 0;
  virtual void LinkIOSDeviceID(const std::string& deviceId, Reply<EmptyResult> reply) = 0;
  virtual void LinkFacebookAccount(const std::string& accessToken, Reply<EmptyResult> reply) = 0;
  virtual void LinkApple(const std::string& identityToken, Reply<EmptyResult> reply) = 0;

  /// Each unlinks one identity of its kind, and fails when there is none.
  virtual void UnlinkAndroidDeviceID(Reply<EmptyResult> reply) = 0;
  virtual void UnlinkIOSDeviceID(const std::optional<std::string>& deviceId, Reply<EmptyResult> reply) = 0;
  virtual void UnlinkFacebookAccount(Reply<EmptyResult> reply) = 0;
  virtual void UnlinkApple(Reply<EmptyResult> reply) = 0;

  virtual void GetAccountInfo(Reply<GetAccountInfoResult> reply) = 0;
  virtual void GetPlayerProfile(Reply<GetPlayerProfileResult> reply) = 0;
  virtual void UpdateUserTitleDisplayName(const std::string& displayName,
                                          Reply<UpdateUserTitleDisplayNameResult> reply) = 0;
  virtual void UpdateAvatarUrl(const std::string& imageUrl, Reply<EmptyResult> reply) = 0;

  /// No keys stands for all keys.
  virtual void GetUserData(const std::vector<std::string>& keys, Reply<GetUserDataResult> reply) = 0;
  virtual void GetUserReadOnlyData(const std::vector<std::string>& keys, Reply<GetUserDataResult> reply) = 0;
  virtual void UpdateUserData(const UserDataChanges& data, Reply<UpdateUserDataResult> reply) = 0;
  virtual void GetTitleData(Reply<GetTitleDataResult> reply) = 0;
  virtual void GetTime(Reply<GetTimeResult> reply) = 0;

  virtual void UpdatePlayerStatistics(const std::vector<StatisticUpdate>& statistics,
                                      Reply<EmptyResult> reply) = 0;
  virtual void GetLeaderboard(const LeaderboardRequest& request, Reply<LeaderboardResult> reply) = 0;
  virtual void GetLeaderboardAroundPlayer(const LeaderboardRequest& request,
                                          Reply<LeaderboardResult> reply) = 0;
  virtual void GetFriendLeaderboard(const LeaderboardRequest& request, Reply<LeaderboardResult> reply) = 0;

  virtual void ExecuteFunction(const ExecuteFunctionRequest& request, Reply<ExecuteFunctionResult> reply) = 0;

  virtual void GetPhotonAuthenticationToken(const std::string& photonApplicationId,
                                            Reply<GetPhotonAuthenticationTokenResult> reply) = 0;
  /// A group's objects. Both give `NotAuthorized` until the player is a member.
  virtual void GetObjects(const EntityKey& entity, Reply<GetObjectsResponse> reply) = 0;
  virtual void SetObjects(const EntityKey& entity, const std::vector<SetObject>& objects,
                          Reply<EmptyResult> reply) = 0;

  virtual void AndroidDevicePushNotificationRegistration(const std::string& deviceToken,
                                                         Reply<EmptyResult> reply) = 0;
  /// For the store: adds a sale to the player's lifetime total. A transaction reported again counts once.
  virtual void ReportSale(const ReportSaleRequest& request, Reply<EmptyResult> reply) = 0;
};
