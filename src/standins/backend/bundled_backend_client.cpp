/*
 * Sends typed backend calls as JSON through the transport and hands each decoded answer to its
 * `Reply`. A call goes from its public method through `Call`, which needs a session and adds its
 * ticket, to `Send`, which decodes the answer. Logins pass through `Login` instead, because they
 * have no ticket yet. A successful login sets `session`, and a refusal of the present ticket
 * clears it.
 */
#include "standins/backend/bundled_backend_client.h"

#include <fmt/format.h>

#include "platform/main_thread.h"
#include "standins/backend/record_json.h"

namespace {

using Json = nlohmann::json;

/// A login's result with the ticket, which the game never sees.
struct SignedIn {
  LoginResult result;
  std::string ticket;
};

// Reads both parts from the same object, as the ticket lies beside the members of `LoginResult`.
// `at` throws when it is missing, and `Decode` turns that into an error, so an answer without a
// ticket starts no session.
void from_json(const Json& json, SignedIn& signedIn) {
  json.get_to(signedIn.result);
  json.at("SessionTicket").get_to(signedIn.ticket);
}

// Keeps absent text apart from empty text: no value becomes JSON null, while "" stays "".
Json TextOrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

/// A stray byte in one text must not keep a whole save from being sent.
std::string Encode(const Json& request) {
  return request.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Sorts an answer into a result or an error and lets no parsing failure escape. Status 0 means
// that no answer came, so the body is not read. An HTML page with status 502 fails to parse and
// becomes a `JsonParseError` with the text "Unreadable answer with status 502".
template <class Result>
std::variant<Result, PlayFabError> Decode(const HttpResponse& response) {
  if (response.status == 0) return PlayFabError{PlayFabErrorCode::ConnectionError, response.error};
  try {
    const Json body = Json::parse(response.body);
    if (response.Succeeded()) return body.get<Result>();
    return body.get<PlayFabError>();
  } catch (const std::exception&) {
    // The exception's text could quote the body, and a ticket with it.
    return PlayFabError{PlayFabErrorCode::JsonParseError,
                        fmt::format("Unreadable answer with status {}", response.status)};
  }
}

// The owner is checked when the answer comes, since it may have gone in the meantime. `std::visit`
// in `Send` picks this overload or the one for errors by type.
template <class Result>
void Deliver(const Reply<Result>& reply, const Result& result) {
  if (reply.owner.IsAlive() && reply.onSuccess) reply.onSuccess(result);
}

template <class Result>
void Deliver(const Reply<Result>& reply, const PlayFabError& error) {
  if (reply.owner.IsAlive() && reply.onError) reply.onError(error);
}

}  // namespace

template <class Result>
void BundledBackendClient::Send(BackendCall call, Reply<Result> reply) {
  // The ticket is copied now because `call` is moved away below, and because `session` may hold
  // another ticket by the time the answer comes.
  auto onAnswer = [this, ticket = call.sessionTicket,
                   reply = std::move(reply)](const HttpResponse& response) {
    const auto answer = Decode<Result>(response);
    // Must come before the delivery: the caller's error handler then finds the client logged out,
    // and a login it starts is not wiped by this refusal.
    if (const auto* error = std::get_if<PlayFabError>(&answer)) OnRefused(*error, ticket);
    std::visit([&](const auto& resultOrError) { Deliver(reply, resultOrError); }, answer);
  };
  // The callback holds `this`, so it is bound to the client as its owner; the reply's own owner is
  // checked separately in `Deliver`.
  transport->Send(std::move(call), Owner(this).Bind(std::move(onAnswer)));
}

// Without a session nothing reaches the transport. The error is posted instead of delivered here,
// so the caller is not answered before its own call returns.
template <class Result>
void BundledBackendClient::Call(const char* name, const Json& request, Reply<Result> reply) {
  if (IsClientLoggedIn()) return Send({name, session.ticket, Encode(request)}, std::move(reply));
  MainThread::Post(this, [reply = std::move(reply)] {
    Deliver(reply, PlayFabError{PlayFabErrorCode::NotAuthenticated, "Not logged in"});
  });
}

// `identityField` names the member that carries `identity`, beside those of `options`: a device
// login on Android adds `AndroidDeviceId`, one on iOS `DeviceId`.
void BundledBackendClient::Login(const char* name, const char* identityField, const std::string& identity,
                                 const LoginOptions& options, Reply<LoginResult> reply) {
  Json request = options;
  request[identityField] = identity;
  // The session begins even when whoever asked for it is gone.
  const auto onSuccess = [this, reply](const SignedIn& signedIn) {
    // Set before the delivery, so that the success callback can already make calls that need the
    // session. A second login replaces the first one's ticket and entity together.
    session = {signedIn.ticket, signedIn.result.EntityToken.Entity};
    Deliver(reply, signedIn.result);
  };
  const auto onError = [reply](const PlayFabError& error) { Deliver(reply, error); };
  // The owner here is the client, not the caller, whose own owner is checked by the inner
  // `Deliver`. A failed login leaves an earlier session as it was.
  Send<SignedIn>({name, "", Encode(request)}, {this, onSuccess, onError});
}

// Ends the session only when the backend refuses the ticket in use. If ticket A was replaced by B,
// a late refusal of A changes nothing. A refused login carries an empty ticket, which cannot equal
// a live one. When several calls with one ticket are refused, the first clears it and the others
// raise no event.
void BundledBackendClient::OnRefused(const PlayFabError& error, const std::string& ticket) {
  // A late refusal of an older ticket says nothing about the present one.
  if (error.Error != PlayFabErrorCode::NotAuthenticated || !IsClientLoggedIn() || ticket != session.ticket)
    return;
  // Cleared first, so that handlers of the event see `IsClientLoggedIn()` as false and may log in
  // again.
  ForgetAllCredentials();
  OnSessionExpired.Invoke();
}

void BundledBackendClient::LoginWithAndroidDeviceID(const std::string& deviceId, const LoginOptions& options,
                                                    Reply<LoginResult> reply) {
  Login("LoginWithAndroidDeviceID", "AndroidDeviceId", deviceId, options, std::move(reply));
}

void BundledBackendClient::LoginWithIOSDeviceID(const std::string& deviceId, const LoginOptions& options,
                                                Reply<LoginResult> reply) {
  Login("LoginWithIOSDeviceID", "DeviceId", deviceId, options, std::move(reply));
}

void BundledBackendClient::LoginWithFacebook(const std::string& accessToken, const LoginOptions& options,
                                             Reply<LoginResult> reply) {
  Login("LoginWithFacebook", "AccessToken", accessToken, options, std::move(reply));
}

void BundledBackendClient::LoginWithApple(const std::string& identityToken, const LoginOptions& options,
                                          Reply<LoginResult> reply) {
  Login("LoginWithApple", "IdentityToken", identityToken, options, std::move(reply));
}

void BundledBackendClient::LinkAndroidDeviceID(const std::string& deviceId, bool forceLink,
                                               Reply<EmptyResult> reply) {
  Call("LinkAndroidDeviceID", {{"AndroidDeviceId", deviceId}, {"ForceLink", forceLink}}, std::move(reply));
}

void BundledBackendClient::LinkIOSDeviceID(const std::string& deviceId, Reply<EmptyResult> reply) {
  Call("LinkIOSDeviceID", {{"DeviceId", deviceId}}, std::move(reply));
}

void BundledBackendClient::LinkFacebookAccount(const std::string& accessToken, Reply<EmptyResult> reply) {
  Call("LinkFacebookAccount", {{"AccessToken", accessToken}}, std::move(reply));
}

void BundledBackendClient::LinkApple(const std::string& identityToken, Reply<EmptyResult> reply) {
  Call("LinkApple", {{"IdentityToken", identityToken}}, std::move(reply));
}

void BundledBackendClient::UnlinkAndroidDeviceID(Reply<EmptyResult> reply) {
  // An explicit empty object, because a default `Json` would be sent as `null`.
  Call("UnlinkAndroidDeviceID", Json::object(), std::move(reply));
}

void BundledBackendClient::UnlinkIOSDeviceID(const std::optional<std::string>& deviceId,
                                             Reply<EmptyResult> reply) {
  Call("UnlinkIOSDeviceID", {{"DeviceId", TextOrNull(deviceId)}}, std::move(reply));
}

void BundledBackendClient::UnlinkFacebookAccount(Reply<EmptyResult> reply) {
  Call("UnlinkFacebookAccount", Json::object(), std::move(reply));
}

void BundledBackendClient::UnlinkApple(Reply<EmptyResult> reply) {
  Call("UnlinkApple", Json::object(), std::move(reply));
}

void BundledBackendClient::GetAccountInfo(Reply<GetAccountInfoResult> reply) {
  Call("GetAccountInfo", Json::object(), std::move(reply));
}

void BundledBackendClient::GetPlayerProfile(Reply<GetPlayerProfileResult> reply) {
  Call("GetPlayerProfile", Json::object(), std::move(reply));
}

void BundledBackendClient::UpdateUserTitleDisplayName(const std::string& displayName,
                                                      Reply<UpdateUserTitleDisplayNameResult> reply) {
  Call("UpdateUserTitleDisplayName", {{"DisplayName", displayName}}, std::move(reply));
}

void BundledBackendClient::UpdateAvatarUrl(const std::string& imageUrl, Reply<EmptyResult> reply) {
  Call("UpdateAvatarUrl", {{"ImageUrl", imageUrl}}, std::move(reply));
}

void BundledBackendClient::GetUserData(const std::vector<std::string>& keys, Reply<GetUserDataResult> reply) {
  Call("GetUserData", {{"Keys", keys}}, std::move(reply));
}

void BundledBackendClient::GetUserReadOnlyData(const std::vector<std::string>& keys,
                                               Reply<GetUserDataResult> reply) {
  Call("GetUserReadOnlyData", {{"Keys", keys}}, std::move(reply));
}

// Changes of "a" to "1" and of "b" to no value are sent as {"Data": {"a": "1", "b": null}}.
// Starting from an object keeps an empty set of changes as {} instead of null.
void BundledBackendClient::UpdateUserData(const UserDataChanges& data, Reply<UpdateUserDataResult> reply) {
  Json changes = Json::object();
  for (const auto& [key, value] : data) changes[key] = TextOrNull(value);
  Call("UpdateUserData", {{"Data", changes}}, std::move(reply));
}

void BundledBackendClient::GetTitleData(Reply<GetTitleDataResult> reply) {
  Call("GetTitleData", Json::object(), std::move(reply));
}

void BundledBackendClient::GetTime(Reply<GetTimeResult> reply) {
  Call("GetTime", Json::object(), std::move(reply));
}

void BundledBackendClient::UpdatePlayerStatistics(const std::vector<StatisticUpdate>& statistics,
                                                  Reply<EmptyResult> reply) {
  Call("UpdatePlayerStatistics", {{"Statistics", statistics}}, std::move(reply));
}

// The three leaderboard calls send the same form of request and differ only in the name.
void BundledBackendClient::GetLeaderboard(const LeaderboardRequest& request, Reply<LeaderboardResult> reply) {
  Call("GetLeaderboard", request, std::move(reply));
}

void BundledBackendClient::GetLeaderboardAroundPlayer(const LeaderboardRequest& request,
                                                      Reply<LeaderboardResult> reply) {
  Call("GetLeaderboardAroundPlayer", request, std::move(reply));
}

void BundledBackendClient::GetFriendLeaderboard(const LeaderboardRequest& request,
                                                Reply<LeaderboardResult> reply) {
  Call("GetFriendLeaderboard", request, std::move(reply));
}

void BundledBackendClient::ExecuteFunction(const ExecuteFunctionRequest& request,
                                           Reply<ExecuteFunctionResult> reply) {
  // Binding `request` to the `Json` parameter converts it with its `to_json` from record_json.h.
  Call("ExecuteFunction", request, std::move(reply));
}

void BundledBackendClient::GetPhotonAuthenticationToken(const std::string& photonApplicationId,
                                                        Reply<GetPhotonAuthenticationTokenResult> reply) {
  Call("GetPhotonAuthenticationToken", {{"PhotonApplicationId", photonApplicationId}}, std::move(reply));
}

void BundledBackendClient::GetObjects(const EntityKey& entity, Reply<GetObjectsResponse> reply) {
  Call("GetObjects", {{"Entity", entity}}, std::move(reply));
}

void BundledBackendClient::SetObjects(const EntityKey& entity, const std::vector<SetObject>& objects,
                                      Reply<EmptyResult> reply) {
  Call("SetObjects", {{"Entity", entity}, {"Objects", objects}}, std::move(reply));
}

void BundledBackendClient::AndroidDevicePushNotificationRegistration(const std::string& deviceToken,
                                                                     Reply<EmptyResult> reply) {
  Call("AndroidDevicePushNotificationRegistration", {{"DeviceToken", deviceToken}}, std::move(reply));
}

void BundledBackendClient::ReportSale(const ReportSaleRequest& request, Reply<EmptyResult> reply) {
  Call("ReportSale", request, std::move(reply));
}
