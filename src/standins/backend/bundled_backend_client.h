/*
 * Keeps one login session and carries the typed backend calls over whatever transport it is given.
 * A successful login fills the session; the calls other than logins take their ticket from it, and
 * fail with `NotAuthenticated` without sending anything while it is empty. Results come through
 * the `Reply` handed to each call, and only while its owner lives.
 */
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/backend_client.h"
#include "standins/backend/backend_transport.h"

/// The client of the bundled backend: turns the typed calls into JSON, and holds the session.
class BundledBackendClient : public BackendClient, public Tracked {
 public:
  // `transport` must not be null, as it is used without a check. `url` is kept only for `Url()`
  // and does not decide where calls go.
  BundledBackendClient(std::string url, std::unique_ptr<BackendTransport> transport)
      : url(std::move(url)), transport(std::move(transport)) {}

  std::string Url() const override { return url; }
  // True from a successful login until the credentials are forgotten or the backend refuses the
  // ticket; it does not ask the backend.
  bool IsClientLoggedIn() const override { return !session.ticket.empty(); }
  // Clears the ticket and the entity locally, without telling the backend. Answers to calls
  // already sent are still delivered.
  void ForgetAllCredentials() override { session = {}; }
  // Default-constructed while nobody is logged in.
  EntityKey Entity() const override { return session.entity; }

  void LoginWithAndroidDeviceID(const std::string& deviceId, const LoginOptions& options,
                                Reply<LoginResult> reply) override;
  void LoginWithIOSDeviceID(const std::string& deviceId, const LoginOptions& options,
                            Reply<LoginResult> reply) override;
  void LoginWithFacebook(const std::string& accessToken, const LoginOptions& options,
                         Reply<LoginResult> reply) override;
  void LoginWithApple(const std::string& identityToken, const LoginOptions& options,
                      Reply<LoginResult> reply) override;
  void LinkAndroidDeviceID(const std::string& deviceId, bool forceLink, Reply<EmptyResult> reply) override;
  void LinkIOSDeviceID(const std::string& deviceId, Reply<EmptyResult> reply) override;
  void LinkFacebookAccount(const std::string& accessToken, Reply<EmptyResult> reply) override;
  void LinkApple(const std::string& identityToken, Reply<EmptyResult> reply) override;
  void UnlinkAndroidDeviceID(Reply<EmptyResult> reply) override;
  void UnlinkIOSDeviceID(const std::optional<std::string>& deviceId, Reply<EmptyResult> reply) override;
  void UnlinkFacebookAccount(Reply<EmptyResult> reply) override;
  void UnlinkApple(Reply<EmptyResult> reply) override;
  void GetAccountInfo(Reply<GetAccountInfoResult> reply) override;
  void GetPlayerProfile(Reply<GetPlayerProfileResult> reply) override;
  void UpdateUserTitleDisplayName(const std::string& displayName,
                                  Reply<UpdateUserTitleDisplayNameResult> reply) override;
  void UpdateAvatarUrl(const std::string& imageUrl, Reply<EmptyResult> reply) override;
  void GetUserData(const std::vector<std::string>& keys, Reply<GetUserDataResult> reply) override;
  void GetUserReadOnlyData(const std::vector<std::string>& keys, Reply<GetUserDataResult> reply) override;
  // A key without a value is sent as null.
  void UpdateUserData(const UserDataChanges& data, Reply<UpdateUserDataResult> reply) override;
  void GetTitleData(Reply<GetTitleDataResult> reply) override;
  void GetTime(Reply<GetTimeResult> reply) override;
  void UpdatePlayerStatistics(const std::vector<StatisticUpdate>& statistics,
                              Reply<EmptyResult> reply) override;
  void GetLeaderboard(const LeaderboardRequest& request, Reply<LeaderboardResult> reply) override;
  void GetLeaderboardAroundPlayer(const LeaderboardRequest& request, Reply<LeaderboardResult> reply) override;
  void GetFriendLeaderboard(const LeaderboardRequest& request, Reply<LeaderboardResult> reply) override;
  void ExecuteFunction(const ExecuteFunctionRequest& request, Reply<ExecuteFunctionResult> reply) override;
  void GetPhotonAuthenticationToken(const std::string& photonApplicationId,
                                    Reply<GetPhotonAuthenticationTokenResult> reply) override;
  void GetObjects(const EntityKey& entity, Reply<GetObjectsResponse> reply) override;
  void SetObjects(const EntityKey& entity, const std::vector<SetObject>& objects,
                  Reply<EmptyResult> reply) override;
  void AndroidDevicePushNotificationRegistration(const std::string& deviceToken,
                                                 Reply<EmptyResult> reply) override;
  void ReportSale(const ReportSaleRequest& request, Reply<EmptyResult> reply) override;

 private:
  // The ticket and the entity are replaced and cleared as one, so neither outlives the other. An
  // empty ticket means that there is no session.
  struct Session {
    std::string ticket;
    EntityKey entity;
  };

  // Sends `options` with one more member, `identity` under the name `identityField`, and stores
  // the session from the answer.
  void Login(const char* name, const char* identityField, const std::string& identity,
             const LoginOptions& options, Reply<LoginResult> reply);
  // The templates are defined in the .cpp file, so they can be used only there.
  template <class Result>
  void Call(const char* name, const nlohmann::json& request, Reply<Result> reply);
  template <class Result>
  void Send(BackendCall call, Reply<Result> reply);
  // `ticket` is the one the refused call was sent with, empty for a login.
  void OnRefused(const PlayFabError& error, const std::string& ticket);

  std::string url;
  std::unique_ptr<BackendTransport> transport;
  Session session;
};
