#pragma once

#include <thread>

#include "server/http_server.h"

/// Serves a core on a free loopback port for as long as it exists.
class ServerThread {
 public:
  explicit ServerThread(server::Core& core, std::chrono::milliseconds timeout = std::chrono::minutes(1))
      : http(core, "127.0.0.1:0", timeout), url(http.Url()), thread([this] { http.Run(); }) {}
  ~ServerThread() { http.Stop(); }

  const std::string& Url() const { return url; }

 private:
  server::HttpServer http;
  std::string url;
  std::jthread thread;
};
