#pragma once

#include "server/core.h"
#include "standins/backend/backend_transport.h"

/// Hands calls to a core in this process. Like a network, it carries nothing while the device is offline.
class EmbeddedTransport : public BackendTransport {
 public:
  explicit EmbeddedTransport(server::Core& core) : core(core) {}

  void Send(BackendCall call, Http::Callback onAnswer) override;

 private:
  server::Core& core;
};
