/*
 * Joins the data file, the settings, the draws and the chat into one backend. Handle checks the
 * size of a body, parses it and dispatches the call inside a transaction; whatever is thrown on
 * the way becomes an error answer with a matching status. The chat and the operator's commands
 * work on the same database through the shared State.
 */
#include "server/core.h"

#include <fmt/format.h>

#include "server/api.h"
#include "server/chat_relay.h"
#include "server/draw_ledger.h"
#include "server/profiles.h"
#include "server/stored_data.h"

namespace server {
namespace {

using enum PlayFabErrorCode;

// Codes without a line of their own answer 400, so a new code needs one only for a different
// status.
int StatusOf(PlayFabErrorCode code) {
  switch (code) {
    case NotAuthenticated: return 401;
    case NotAuthorized: return 403;
    case InvalidRequest: return 404;
    case DataLengthExceeded: return 413;
    case InternalServerError: return 500;
    default: return 400;
  }
}

}  // namespace

Answer ErrorAnswer(PlayFabErrorCode code, std::string_view message) {
  return {StatusOf(code), Json{{"Error", code}, {"ErrorMessage", message}}.dump()};
}

// The order of the members matters: the chat refers to the database and to the clock in the
// settings, so both must be built before it and destroyed after it.
struct Core::State {
  explicit State(const Settings& settings)
      : settings(settings), db(settings.dataFile), chat(db, this->settings.clock) {
    // Under the write lock, a second process opening the same new file waits, and then finds the
    // first draw already stored.
    db.Transact([&] {
      SeedTitleData(db);
      DrawLedger(db, settings.drawSource, settings.clock()).Open();
    });
  }

  Settings settings;
  Database db;
  OutcomeCache outcomes;
  ChatRelay chat;
};

Core::Core(Settings settings) {
  // Locate relies on this check when it takes the continent's value without testing it.
  if (!ContinentOf(settings.country)) {
    throw std::runtime_error(fmt::format("\"{}\" is not a country code such as US or DE", settings.country));
  }
  try {
    // The settings are copied, not moved, because the handler below still needs the file's name.
    state = std::make_unique<State>(settings);
  } catch (const std::exception& error) {
    throw std::runtime_error(
        fmt::format("Cannot use the data file {}: {}", settings.dataFile.string(), error.what()));
  }
}

// Defined here because the unique_ptr can only delete State where the type is complete.
Core::~Core() = default;

Answer Core::Handle(std::string_view call, std::string_view sessionTicket, std::string_view body) {
  try {
    Require(body.size() <= limits::kBodyBytes, "The request is too large", DataLengthExceeded);
    // The parsed request lives outside the lambda because Fields only points to it.
    const Json request = body.empty() ? Json::object() : ParseJson(body);
    JsonText result = state->db.Transact([&] {
      return Dispatch(call, {.db = state->db,
                             .settings = state->settings,
                             .outcomes = state->outcomes,
                             .now = state->settings.clock(),
                             .fields = Fields(request),
                             .ticket = sessionTicket});
    });
    return {.body = std::move(result.text)};
  } catch (const ApiError& error) {
    return ErrorAnswer(error.code, error.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "A call failed: {}\n", error.what());
    return ErrorAnswer(InternalServerError, "The server failed");
  }
}

Answer Core::Locate() const {
  const std::string& country = state->settings.country;
  const Json location = {
      {"continent_code", ContinentOf(country).value()},
      {"country_code", country},
      {"location", {{"is_eu", IsInEuropeanUnion(country)}}},
  };
  return {.body = location.dump()};
}

std::unique_ptr<ChatConnection> Core::ConnectChat(ChatSink sink) {
  return state->chat.Connect(std::move(sink));
}

void Core::SetTitleData(const std::string& key, const std::string& value) {
  WriteTitleData(state->db, key, value);
}

void Core::SetUserData(const std::string& player, const std::string& key, const std::string& value) {
  // Check and write share a transaction, so no other process can delete the account in between.
  state->db.Transact([&] {
    Require(!LoadPlayer(state->db, player).deleted, "The account is deleted", AccountNotFound);
    WriteUserData(state->db, player, Json{{key, value}});
  });
}

// The qualification is needed, since the member of the same name hides the free function.
void Core::SetBanned(const std::string& player, bool banned) { server::SetBanned(state->db, player, banned); }

}  // namespace server
