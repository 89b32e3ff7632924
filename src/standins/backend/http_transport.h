#pragma once

#include "standins/backend/backend_transport.h"

/// Reaches a `starnolia-server` through the platform's `Http`.
class HttpTransport : public BackendTransport {
 public:
  explicit HttpTransport(std::string serverUrl) : serverUrl(std::move(serverUrl)) {}

  void Send(BackendCall call, Http::Callback onAnswer) override;

 private:
  std::string serverUrl;
};
