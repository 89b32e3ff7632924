#pragma once

#include <string_view>

/// Why a backend call failed. The numbers travel on the wire.
enum class PlayFabErrorCode {
  Success = 0,
  Unknown = 1,
  ConnectionError = 2,
  JsonParseError = 3,
  InvalidParams = 1000,
  AccountNotFound = 1001,
  InvalidTitleId = 1004,
  AccountAlreadyLinked = 1011,
  LinkedAccountAlreadyClaimed = 1012,
  AccountNotLinked = 1014,
  UserisNotValid = 1030,
  UnknownError = 1039,
  InvalidRequest = 1071,
  NotAuthenticated = 1074,
  NotAuthorized = 1089,
  InternalServerError = 1110,
  FacebookAPIError = 1143,
  DataLengthExceeded = 1146,
  LinkedIdentifierAlreadyClaimed = 1184,
};

/// The enumerator's name, for logs.
std::string_view ToString(PlayFabErrorCode code);
