#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/date_time.h"
#include "protocol/error_code.h"

// The requests and results of `BackendClient`. A field is named as on the wire, and every time is UTC.

struct PlayFabError {
  PlayFabErrorCode Error = PlayFabErrorCode::Unknown;
  std::string ErrorMessage;

  /// The code and the message as one line for the log.
  std::string GenerateErrorReport() const;
};

struct EmptyResult {};

struct EntityKey {
  std::string Id;
  std::string Type;
};

// Profiles

struct UserTitleInfo {
  std::string DisplayName;
  std::string AvatarUrl;
};

struct UserFacebookInfo {
  std::string FacebookId;
};

struct UserAccountInfo {
  std::string PlayFabId;
  UserTitleInfo TitleInfo;
  std::optional<UserFacebookInfo> FacebookInfo;
};

struct LocationModel {
  std::string CountryCode;
};

/// The player's own profile is always whole; that of a leaderboard entry holds the first three fields.
struct PlayerProfileModel {
  std::string PlayerId;
  std::string DisplayName;
  std::string AvatarUrl;
  std::optional<DateTime> Created;
  std::vector<LocationModel> Locations;
  std::optional<std::int64_t> TotalValueToDateInUSD;  ///< In cents.
};

struct GetAccountInfoResult {
  UserAccountInfo AccountInfo;
};

struct GetPlayerProfileResult {
  PlayerProfileModel PlayerProfile;
};

struct UpdateUserTitleDisplayNameResult {
  std::string DisplayName;
};

// Signing in and linking

struct CombinedInfoRequestParams {
  bool GetUserAccountInfo = false;
  bool GetPlayerProfile = false;
};

struct CombinedInfoResultPayload {
  std::optional<UserAccountInfo> AccountInfo;
  std::optional<PlayerProfileModel> PlayerProfile;
};

/// What every kind of login asks for, beside its identity.
struct LoginOptions {
  std::string TitleId;
  bool CreateAccount = false;
  CombinedInfoRequestParams InfoRequestParameters;
};

struct EntityTokenResponse {
  EntityKey Entity;
};

struct LoginResult {
  std::string PlayFabId;
  EntityTokenResponse EntityToken;
  bool NewlyCreated = false;
  std::optional<DateTime> LastLoginTime;
  CombinedInfoResultPayload InfoResultPayload;
};

// Stored data

struct UserDataRecord {
  std::string Value;
};

struct GetUserDataResult {
  std::map<std::string, UserDataRecord> Data;
  std::uint32_t DataVersion = 0;
};

/// A key without a value is deleted.
using UserDataChanges = std::map<std::string, std::optional<std::string>>;

struct UpdateUserDataResult {
  std::uint32_t DataVersion = 0;
};

struct GetTitleDataResult {
  std::map<std::string, std::string> Data;
};

struct GetTimeResult {
  DateTime Time;
};

// Statistics

struct StatisticUpdate {
  std::string StatisticName;
  int Value = 0;
};

struct LeaderboardRequest {
  std::string StatisticName;
  int Version = 0;
  int StartPosition = 0;  ///< Not used around the player.
  int MaxResultsCount = 10;
};

struct PlayerLeaderboardEntry {
  std::string PlayFabId;
  std::string DisplayName;
  int Position = 0;
  int StatValue = 0;
  PlayerProfileModel Profile;
};

struct LeaderboardResult {
  std::vector<PlayerLeaderboardEntry> Leaderboard;
};

// Cloud functions

using FunctionParameters = std::map<std::string, std::variant<std::string, int>>;

struct ExecuteFunctionRequest {
  std::string FunctionName;
  std::optional<FunctionParameters> FunctionParameter;
  bool GeneratePlayStreamEvent = false;
  std::optional<EntityKey> Entity;
};

struct ExecuteFunctionResult {
  std::string FunctionName;
  int ExecutionTimeMilliseconds = 0;
  /// JSON, except that a text is its characters without quotes and no value is the empty text.
  std::string FunctionResult;
};

// Chat and its group

struct GetPhotonAuthenticationTokenResult {
  std::string PhotonCustomAuthenticationToken;
};

struct SetObject {
  std::string ObjectName;
  std::string EscapedDataObject;  ///< JSON.
};

struct ObjectResult {
  std::string DataObject;  ///< JSON.
};

struct GetObjectsResponse {
  std::map<std::string, ObjectResult> Objects;
};

// Sales

struct ReportSaleRequest {
  std::string TransactionId;
  std::string ProductId;
  int PriceInCents = 0;
};
