#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "server/core.h"

namespace server {

/// Lets the process open all the descriptors that it may: every player holds a connection or two, and the
/// usual soft limit is 1,024.
void RaiseDescriptorLimit();

/// Serves a core over HTTP, and its chat over WebSocket, on the one thread that calls Run.
class HttpServer {
 public:
  /// `address` is HOST:PORT; port 0 takes any free one. Throws, with a line for the operator, when it can't
  /// listen there. A peer has `timeout` to send a whole request, to take an answer, or to answer a ping.
  HttpServer(Core& core, const std::string& address,
             std::chrono::milliseconds timeout = std::chrono::seconds(20));
  ~HttpServer();

  /// Such as "http://127.0.0.1:7780".
  std::string Url() const;

  /// Makes SIGINT and SIGTERM stop the server.
  void StopOnSignals();
  /// Serves until stopped. A stop falls between two calls, never inside one.
  void Run();
  /// May be called from any thread.
  void Stop();

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace server
