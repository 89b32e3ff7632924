#pragma once

#include <string>

#include "platform/http.h"

struct BackendCall {
  std::string name;
  std::string sessionTicket;  ///< Empty in a login.
  std::string body;
};

/// Carries calls to a backend. A test wraps one to delay, reorder or fail its answers.
class BackendTransport {
 public:
  virtual ~BackendTransport() = default;

  /// Calls `onAnswer` once, in a later frame, on the main thread.
  virtual void Send(BackendCall call, Http::Callback onAnswer) = 0;
};
