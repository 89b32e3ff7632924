/*
 * Converts the backend's records to and from JSON, member by member, for `BundledBackendClient`.
 * The `to_json` functions build request bodies, and the `from_json` functions fill records from
 * answers with the help of a few shared readers. `at` marks a member that must be there and throws
 * without it, while `contains` or a default marks one that may be absent. Nothing is caught here:
 * `Decode` in the client turns a throw into a `JsonParseError`.
 */
#include "standins/backend/record_json.h"

using Json = nlohmann::json;

namespace {

// Leaves `field` untouched when the key is missing. A null under a key that is present is read as
// a `T` too, not taken as absent.
template <class T>
void ReadIfPresent(const Json& json, const char* key, std::optional<T>& field) {
  if (json.contains(key)) field = json.at(key).get<T>();
}

// Unreadable text makes `value()` throw, so a bad time fails the whole answer instead of passing
// as some default date.
DateTime ReadTime(const Json& json) {
  return DateTime::TryParse(json.get<std::string>(), DateTime::Zoned::ToUtc).value();
}

UserAccountInfo ReadAccountInfo(const Json& json) {
  const Json& title = json.at("TitleInfo");
  UserAccountInfo info{json.at("PlayFabId"), {title.at("DisplayName"), title.at("AvatarUrl")}};
  if (json.contains("FacebookInfo"))
    info.FacebookInfo = UserFacebookInfo{json.at("FacebookInfo").at("FacebookId")};
  return info;
}

PlayerProfileModel ReadProfile(const Json& json) {
  PlayerProfileModel profile{json.at("PlayerId"), json.at("DisplayName"), json.at("AvatarUrl")};
  if (json.contains("Created")) profile.Created = ReadTime(json.at("Created"));
  // A profile without `Locations` reads as one with an empty list; the default array is used only
  // when the key is missing.
  for (const Json& location : json.value("Locations", Json::array())) {
    profile.Locations.push_back({location.at("CountryCode")});
  }
  ReadIfPresent(json, "TotalValueToDateInUSD", profile.TotalValueToDateInUSD);
  return profile;
}

}  // namespace

void to_json(Json& json, const EntityKey& entity) { json = {{"Id", entity.Id}, {"Type", entity.Type}}; }

void to_json(Json& json, const LoginOptions& options) {
  const CombinedInfoRequestParams& info = options.InfoRequestParameters;
  json = {
      {"TitleId", options.TitleId},
      {"CreateAccount", options.CreateAccount},
      {"InfoRequestParameters",
       {{"GetUserAccountInfo", info.GetUserAccountInfo}, {"GetPlayerProfile", info.GetPlayerProfile}}},
  };
}

void to_json(Json& json, const StatisticUpdate& update) {
  json = {{"StatisticName", update.StatisticName}, {"Value", update.Value}};
}

void to_json(Json& json, const LeaderboardRequest& request) {
  json = {
      {"StatisticName", request.StatisticName},
      {"Version", request.Version},
      {"StartPosition", request.StartPosition},
      {"MaxResultsCount", request.MaxResultsCount},
  };
}

void to_json(Json& json, const ExecuteFunctionRequest& request) {
  json = {{"FunctionName", request.FunctionName},
          {"GeneratePlayStreamEvent", request.GeneratePlayStreamEvent}};
  // An absent entity is left out, not sent as null.
  if (request.Entity) json["Entity"] = *request.Entity;
  // No parameter at all leaves `FunctionParameter` out, while an empty map still sends {}.
  if (!request.FunctionParameter) return;
  Json& parameters = json["FunctionParameter"] = Json::object();
  for (const auto& [key, value] : *request.FunctionParameter) {
    // Each alternative is written in its own JSON type, not turned into text.
    parameters[key] = std::visit([](const auto& alternative) { return Json(alternative); }, value);
  }
}

void to_json(Json& json, const SetObject& object) {
  json = {{"ObjectName", object.ObjectName}, {"EscapedDataObject", object.EscapedDataObject}};
}

void to_json(Json& json, const ReportSaleRequest& request) {
  json = {
      {"TransactionId", request.TransactionId},
      {"ProductId", request.ProductId},
      {"PriceInCents", request.PriceInCents},
  };
}

void from_json(const Json& json, PlayFabError& error) { error = {json.at("Error"), json.at("ErrorMessage")}; }

// Reads nothing, but `get_ref` throws unless the answer is an object, so a stray `[]` or `null`
// does not count as success.
void from_json(const Json& json, EmptyResult&) { json.get_ref<const Json::object_t&>(); }

void from_json(const Json& json, LoginResult& result) {
  const Json& entity = json.at("EntityToken").at("Entity");
  result = {json.at("PlayFabId"), {{entity.at("Id"), entity.at("Type")}}, json.at("NewlyCreated")};
  if (json.contains("LastLoginTime")) result.LastLoginTime = ReadTime(json.at("LastLoginTime"));
  // The payload itself is required, even when the login asked for neither of its two parts.
  const Json& info = json.at("InfoResultPayload");
  if (info.contains("AccountInfo"))
    result.InfoResultPayload.AccountInfo = ReadAccountInfo(info.at("AccountInfo"));
  if (info.contains("PlayerProfile"))
    result.InfoResultPayload.PlayerProfile = ReadProfile(info.at("PlayerProfile"));
}

void from_json(const Json& json, GetAccountInfoResult& result) {
  result = {ReadAccountInfo(json.at("AccountInfo"))};
}

void from_json(const Json& json, GetPlayerProfileResult& result) {
  result = {ReadProfile(json.at("PlayerProfile"))};
}

void from_json(const Json& json, UpdateUserTitleDisplayNameResult& result) {
  json.at("DisplayName").get_to(result.DisplayName);
}

void from_json(const Json& json, GetUserDataResult& result) {
  for (const auto& [key, record] : json.at("Data").items()) record.at("Value").get_to(result.Data[key].Value);
  json.at("DataVersion").get_to(result.DataVersion);
}

void from_json(const Json& json, UpdateUserDataResult& result) {
  json.at("DataVersion").get_to(result.DataVersion);
}

void from_json(const Json& json, GetTitleDataResult& result) { json.at("Data").get_to(result.Data); }

void from_json(const Json& json, GetTimeResult& result) { result = {ReadTime(json.at("Time"))}; }

void from_json(const Json& json, LeaderboardResult& result) {
  // Each entry needs a `Profile`; a single incomplete one throws and fails the whole leaderboard.
  for (const Json& entry : json.at("Leaderboard")) {
    result.Leaderboard.push_back({entry.at("PlayFabId"), entry.at("DisplayName"), entry.at("Position"),
                                  entry.at("StatValue"), ReadProfile(entry.at("Profile"))});
  }
}

void from_json(const Json& json, ExecuteFunctionResult& result) {
  result = {json.at("FunctionName"), json.at("ExecutionTimeMilliseconds")};
  const Json& value = json.at("FunctionResult");
  // Null leaves the result unset. A string is kept without its quotes, so "ok" gives ok; other
  // values become compact JSON text, so {"n": 1} gives {"n":1}.
  if (!value.is_null()) result.FunctionResult = value.is_string() ? value.get<std::string>() : value.dump();
}

void from_json(const Json& json, GetPhotonAuthenticationTokenResult& result) {
  json.at("PhotonCustomAuthenticationToken").get_to(result.PhotonCustomAuthenticationToken);
}

void from_json(const Json& json, GetObjectsResponse& result) {
  // The value is dumped whatever its type, so unlike in `FunctionResult` a string keeps its
  // quotes: "ok" stays "ok".
  for (const auto& [name, object] : json.at("Objects").items())
    result.Objects[name] = {object.at("DataObject").dump()};
}
