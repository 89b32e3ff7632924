#pragma once

#include <map>
#include <string>

#include "server/api_error.h"
#include "server/database.h"
#include "server/fields.h"
#include "server/settings.h"

namespace server {

/// A result, already written as JSON.
struct JsonText {
  JsonText(const Json& value) : text(value.dump(-1, ' ', false, Json::error_handler_t::replace)) {}
  explicit JsonText(std::string text) : text(std::move(text)) {}

  std::string text;
};

/// Every player asks for a draw's outcome at the same moment, so its text is kept for a few seconds.
struct OutcomeCache {
  Time since;
  std::map<int, JsonText> byDraw;
};

/// What a handler works with. It runs inside one transaction, and refuses the call by throwing ApiError.
struct Call {
  Database& db;
  const Settings& settings;
  OutcomeCache& outcomes;
  Time now;
  /// The request's fields, or a cloud function's parameters.
  Fields fields;
  /// The caller's id and session ticket; empty in a login.
  std::string player;
  std::string_view ticket;
};

using Handler = JsonText (*)(const Call&);

inline JsonText EmptyResult() { return Json::object(); }

}  // namespace server
