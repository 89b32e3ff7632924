#pragma once

#include "platform/http.h"
#include "server/core.h"

/// Stands in front of the real `Http`, and answers the location lookup at the embedded backend's address.
class EmbeddedHttp : public Http {
 public:
  static constexpr std::string_view kUrl = "embedded://backend";

  /// Without a `network`, every other request fails.
  EmbeddedHttp(const server::Core& core, Http* network) : core(core), network(network) {}

 private:
  void Start(HttpRequest request, Callback onDone) override;

  const server::Core& core;
  Http* network;
};
