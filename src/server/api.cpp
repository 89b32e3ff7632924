/*
 * Finds the handler for a named call, establishes who is calling and runs it. Dispatch looks the
 * name up in kCalls, turns the session ticket into a player unless the call is open, and has
 * Authorize compare the ids in the request with that player's. ExecuteFunction is itself a row of
 * kCalls: it looks up a second name in kFunctions and authorizes again, this time on the
 * function's parameters. A refusal leaves as an ApiError thrown by Require.
 */
#include "server/api.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "server/groups.h"
#include "server/identities.h"
#include "server/leaderboards.h"
#include "server/live_keno.h"
#include "server/profiles.h"
#include "server/sales.h"
#include "server/stored_data.h"
#include "server/tokens.h"

namespace server {
namespace {

using enum IdentityKind;
using enum PlayFabErrorCode;

enum class Access {
  /// Needs no session ticket.
  Open,
  /// For a signed-in player, about nobody else.
  Own,
  /// As Own, and still allowed once the account is deleted.
  Leaving,
  /// For a signed-in player, about any player.
  Public,
};

// A row that names no access gets Own, the strictest kind: it refuses deleted accounts as well as
// other players' ids.
struct Operation {
  std::string_view name;
  Handler handler;
  Access access = Access::Own;
};

// Binds the identity kind at compile time, since a Handler takes nothing but the call. For<Login,
// Apple>, for example, is a plain function that runs Login(call, Apple).
template <JsonText (*kHandler)(const Call&, IdentityKind), IdentityKind kKind>
JsonText For(const Call& call) {
  return kHandler(call, kKind);
}

JsonText GetTime(const Call& call) { return Json{{"Time", FormatTime(call.now)}}; }

JsonText GetPhotonAuthenticationToken(const Call& call) {
  return Json{
      {"PhotonCustomAuthenticationToken", IssueToken(call.db, TokenKind::Chat, call.player, call.now)}};
}

// Declared ahead because kCalls points to it, while its body needs kFunctions and the checks that
// come after.
JsonText ExecuteFunction(const Call& call);

// ExecuteFunction has to be Leaving here, or a deleted account could not reach
// SetDeleteAccountFlag. The function's own access is checked afterwards and turns such an account
// away from the others.
constexpr Operation kCalls[] = {
    {"LoginWithAndroidDeviceID", For<Login, AndroidDevice>, Access::Open},
    {"LoginWithIOSDeviceID", For<Login, IosDevice>, Access::Open},
    {"LoginWithFacebook", For<Login, Facebook>, Access::Open},
    {"LoginWithApple", For<Login, Apple>, Access::Open},
    {"LinkAndroidDeviceID", For<Link, AndroidDevice>},
    {"LinkIOSDeviceID", For<Link, IosDevice>},
    {"LinkFacebookAccount", For<Link, Facebook>},
    {"LinkApple", For<Link, Apple>},
    {"UnlinkAndroidDeviceID", For<Unlink, AndroidDevice>, Access::Leaving},
    {"UnlinkIOSDeviceID", For<Unlink, IosDevice>, Access::Leaving},
    {"UnlinkFacebookAccount", For<Unlink, Facebook>, Access::Leaving},
    {"UnlinkApple", For<Unlink, Apple>, Access::Leaving},
    {"GetTime", GetTime},
    {"GetAccountInfo", GetAccountInfo},
    {"GetPlayerProfile", GetPlayerProfile},
    {"UpdateUserTitleDisplayName", UpdateUserTitleDisplayName},
    {"UpdateAvatarUrl", UpdateAvatarUrl},
    {"GetUserData", GetUserData},
    {"UpdateUserData", UpdateUserData},
    {"GetUserReadOnlyData", GetUserReadOnlyData},
    {"GetTitleData", GetTitleData},
    {"UpdatePlayerStatistics", UpdatePlayerStatistics},
    {"GetLeaderboard", GetLeaderboard},
    {"GetLeaderboardAroundPlayer", GetLeaderboardAroundPlayer},
    {"GetFriendLeaderboard", GetFriendLeaderboard},
    {"GetPhotonAuthenticationToken", GetPhotonAuthenticationToken},
    {"GetObjects", GetObjects},
    {"SetObjects", SetObjects},
    {"AndroidDevicePushNotificationRegistration", AndroidDevicePushNotificationRegistration},
    {"ReportSale", ReportSale},
    {"ExecuteFunction", ExecuteFunction, Access::Leaving},
};

constexpr Operation kFunctions[] = {
    {"GetPurchaseSegment", GetPurchaseSegment},
    {"GetNextLiveOpsOffer", GetNextLiveOpsOffer},
    {"GetPlayerData", GetPlayerData, Access::Public},
    {"CheckUserStats", CheckUserStats},
    {"SetDeleteAccountFlag", SetDeleteAccountFlag, Access::Leaving},
    {"AddUserToGroup", AddUserToGroup},
    {"GetDrawsTimetable", GetDrawsTimetable},
    {"EnterTickets", EnterTickets},
    {"GetUserTickets", GetUserTickets},
    {"GetLatestWinners", GetLatestWinners},
    {"GetDrawOutcome", GetDrawOutcome},
    {"GetNumberOfTicketsForDraw", GetNumberOfTicketsForDraw},
    {"GetJackpotLeaderboard", GetJackpotLeaderboard},
};

// Returns a reference into one of the constant tables, so it stays valid. Names must match
// exactly, and an unknown one is refused as InvalidRequest.
const Operation& Find(std::span<const Operation> operations, std::string_view name) {
  const auto found = std::ranges::find(operations, name, &Operation::name);
  Require(found != operations.end(), "No such call or function", InvalidRequest);
  return *found;
}

// A missing id passes, since the handlers also know the caller from the call; an id that is
// present must equal the caller's.
void RequireOwn(const Fields& fields, const char* key, const std::string& own) {
  Require(!fields.Has(key) || fields.Raw().at(key) == own, "The id is not the caller's own", NotAuthorized);
}

// The check for deletion comes first, so it holds for Public as well. After that, two of the field
// names are compared with the player id and the third with the entity id.
void Authorize(const Call& call, const Player& caller, Access access) {
  Require(!caller.deleted || access == Access::Leaving, "The account is deleted", AccountNotFound);
  if (access == Access::Public) return;
  RequireOwn(call.fields, "PlayFabId", caller.id);
  RequireOwn(call.fields, "playerID", caller.id);
  RequireOwn(call.fields, "entityID", caller.entityId);
}

JsonText ExecuteFunction(const Call& call) {
  const auto start = std::chrono::steady_clock::now();
  const Operation& function = Find(kFunctions, call.fields.Text("FunctionName"));
  const Player caller = LoadPlayer(call.db, call.player);
  // Checked whatever the function's access is: even a Public function must be run in the caller's
  // own name, though its parameters may name someone else.
  RequireOwn(call.fields.Object("Entity"), "Id", caller.entityId);

  // The copy shares the database, settings and outcome cache by reference and keeps the caller;
  // just the fields are swapped, so the function reads its parameters as if they were a request.
  Call inner = call;
  inner.fields = call.fields.Object("FunctionParameter");
  Authorize(inner, caller, function.access);
  const JsonText result = function.handler(inner);
  // Integer division drops the fraction, so 2.7 ms is reported as 2. The time includes the lookup
  // and the checks above.
  const auto elapsed = (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1);
  // The result is already JSON and goes in without quotes. The name is taken from the table, not
  // from the request, so it needs no escaping.
  return JsonText(fmt::format(R"({{"FunctionName":"{}","ExecutionTimeMilliseconds":{},"FunctionResult":{}}})",
                              function.name, elapsed, result.text));
}

}  // namespace

JsonText Dispatch(std::string_view name, Call call) {
  const Operation& operation = Find(kCalls, name);
  if (operation.access != Access::Open) {
    const auto holder = TokenHolder(call.db, TokenKind::Session, call.ticket, call.now);
    Require(holder.has_value(), "The session ticket is missing, unknown or expired", NotAuthenticated);
    // Authorize and the handler rely on the player from the ticket, so it is set before either
    // runs. An open call skips this block and keeps the player it came with.
    call.player = *holder;
    Authorize(call, LoadPlayer(call.db, call.player), operation.access);
  }
  return operation.handler(call);
}

}  // namespace server
