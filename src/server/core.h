#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "protocol/error_code.h"
#include "server/chat_connection.h"
#include "server/settings.h"

namespace server {

/// An HTTP status and a JSON body.
struct Answer {
  int status = 200;
  std::string body;
};

Answer ErrorAnswer(PlayFabErrorCode code, std::string_view message);

/// The backend on one data file, with no network of its own: the game embeds it, and HttpServer serves it.
/// It is for one thread, but several processes may share the file.
class Core {
 public:
  /// Throws, with a line for the operator, when the data file or the country is unusable.
  explicit Core(Settings settings);
  ~Core();

  /// Runs one call in one transaction: a success is stored before it is answered, and a refusal changes
  /// nothing.
  Answer Handle(std::string_view call, std::string_view sessionTicket, std::string_view body);

  /// The answer of the location lookup.
  Answer Locate() const;

  std::unique_ptr<ChatConnection> ConnectChat(ChatSink sink);

  // The operator's commands. They throw when the player is unknown or a limit is exceeded.
  void SetTitleData(const std::string& key, const std::string& value);
  void SetUserData(const std::string& player, const std::string& key, const std::string& value);
  void SetBanned(const std::string& player, bool banned);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace server
