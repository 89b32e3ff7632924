/*
 * Lets `nlohmann::json` convert the backend's records, so that the client can pass a request where
 * JSON is expected and call `get` for a result. The library finds these functions through
 * argument-dependent lookup, so they must keep the names `to_json` and `from_json` and stay in the
 * namespace of the records. No record here goes both ways: requests are only written, and answers
 * only read.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "platform/backend_records.h"

// The wire form of the backend's records. Reading throws when a member has the wrong type, or when one is
// missing that every answer has.

void to_json(nlohmann::json& json, const EntityKey& entity);
void to_json(nlohmann::json& json, const LoginOptions& options);
void to_json(nlohmann::json& json, const StatisticUpdate& update);
void to_json(nlohmann::json& json, const LeaderboardRequest& request);
void to_json(nlohmann::json& json, const ExecuteFunctionRequest& request);
void to_json(nlohmann::json& json, const SetObject& object);
void to_json(nlohmann::json& json, const ReportSaleRequest& request);

// Read from answers whose status is not a success.
void from_json(const nlohmann::json& json, PlayFabError& error);
// Accepts any object and ignores its members.
void from_json(const nlohmann::json& json, EmptyResult& result);
void from_json(const nlohmann::json& json, LoginResult& result);
void from_json(const nlohmann::json& json, GetAccountInfoResult& result);
void from_json(const nlohmann::json& json, GetPlayerProfileResult& result);
void from_json(const nlohmann::json& json, UpdateUserTitleDisplayNameResult& result);
void from_json(const nlohmann::json& json, GetUserDataResult& result);
void from_json(const nlohmann::json& json, UpdateUserDataResult& result);
void from_json(const nlohmann::json& json, GetTitleDataResult& result);
void from_json(const nlohmann::json& json, GetTimeResult& result);
void from_json(const nlohmann::json& json, LeaderboardResult& result);
// A function result that is not a string arrives as JSON text.
void from_json(const nlohmann::json& json, ExecuteFunctionResult& result);
void from_json(const nlohmann::json& json, GetPhotonAuthenticationTokenResult& result);
void from_json(const nlohmann::json& json, GetObjectsResponse& result);
