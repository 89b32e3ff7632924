/*
 * Fetches another player's public data through a backend function and turns the JSON answer into a
 * BasePlayerData. GetPlayerData sends the request, Parse reads the text, and the outcome goes to
 * one of the caller's two callbacks. A failed request and an unreadable answer end on the same
 * error path.
 */
#include "lobby/profile/other_player_data.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "foundation/log_manager.h"
#include "foundation/qb_time.h"
#include "platform/backend_client.h"
#include "platform/log.h"
#include "platform/services.h"

namespace {

// A missing key takes its default, but malformed text or a value of the wrong type fails the whole
// answer.
std::optional<BasePlayerData> Parse(const std::string& text) {
  try {
    const nlohmann::json json = nlohmann::json::parse(text);
    const auto count = [&](const char* key) {
      // Read as a double and limited before the cast, which would be undefined outside the range
      // of int: -3 becomes 0 and 5e9 becomes 2,000,000,000.
      return static_cast<int>(std::clamp(json.value(key, 0.0), 0.0, 2e9));
    };
    return BasePlayerData{
        .displayName = json.value("displayName", ""),
        .avatarID = json.value("avatarID", ""),
        .firstLogin =
            DateTime::TryParse(json.value("firstLogin", ""), DateTime::Zoned::ToUtc).value_or(DateTime()),
        .countryCode = json.value("countryCode", ""),
        .facebookID = json.value("facebookID", ""),
        .biggestWin = json.value("biggestWin", 0.0),
        .gamesPlayed = count("gamesPlayed"),
        .megaJackpotsWon = count("megaJackpotsWon")};
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace

TimeSpan BasePlayerData::timespanSinceCreated() const {
  // Subtracting the minimum date would give an age of some two thousand years; an unknown date
  // counts as zero days instead.
  return firstLogin == DateTime::MinValue() ? TimeSpan() : QBTime::UtcNow() - firstLogin;
}

void OtherPlayerData::GetPlayerData(Owner owner, const std::string& playfabID,
                                    std::function<void(const BasePlayerData&)> onSuccess, Action onError) {
  LogManager::Log("PlayFab OtherPlayerData - ExecuteFunction");
  // Copied into succeed as well, for answers that do not parse. The caller's callbacks may be
  // null, as ShowDebug passes them.
  const auto fail = [onError = std::move(onError)](const PlayFabError& error) {
    if (onError) onError();
    Log::Error(error.GenerateErrorReport());
  };
  const auto succeed = [onSuccess = std::move(onSuccess), fail](const ExecuteFunctionResult& result) {
    const std::optional<BasePlayerData> baseData = Parse(result.FunctionResult);
    if (!baseData) return fail({PlayFabErrorCode::JsonParseError, "The player's data does not parse"});
    if (onSuccess) onSuccess(*baseData);
  };
  Services::Get<BackendClient>().ExecuteFunction(
      {.FunctionName = "GetPlayerData", .FunctionParameter = FunctionParameters{{"playerID", playfabID}}},
      {std::move(owner), succeed, fail});
}
