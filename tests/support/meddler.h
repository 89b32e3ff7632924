#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "standins/backend/provide_backend.h"

/// Stands between the game and its backend, and can hold back or fail the calls of one cloud function.
class Meddler : public BackendTransport {
 public:
  /// The server hears nothing of this function until `Release`.
  std::string holding;
  /// The server carries this function out, but its answers are lost.
  std::string failing;

  explicit Meddler(std::unique_ptr<BackendTransport> real) : real(std::move(real)) {}

  /// For `ProvideEmbeddedBackend`: puts a meddler in, and points `handle` at it.
  static TransportWrapper Into(Meddler*& handle) {
    return [&handle](std::unique_ptr<BackendTransport> real) {
      auto meddler = std::make_unique<Meddler>(std::move(real));
      handle = meddler.get();
      return meddler;
    };
  }

  void Send(BackendCall call, Http::Callback onAnswer) override {
    const auto isFor = [&](const std::string& name) {
      return !name.empty() && call.body.find(name) != std::string::npos;
    };
    if (isFor(holding)) {
      held.emplace_back(std::move(call), std::move(onAnswer));
    } else if (isFor(failing)) {
      real->Send(std::move(call), [onAnswer](const HttpResponse&) { onAnswer({.error = "lost"}); });
    } else {
      real->Send(std::move(call), std::move(onAnswer));
    }
  }

  void Release() {
    holding.clear();
    for (auto& [call, onAnswer] : std::exchange(held, {})) real->Send(call, onAnswer);
  }

 private:
  std::unique_ptr<BackendTransport> real;
  std::vector<std::pair<BackendCall, Http::Callback>> held;
};
