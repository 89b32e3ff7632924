#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Who a player is to a simulated sign-in service. The token follows from the service, the name and the
/// phrase alone, so the same three give the same identity on any device.
struct SimulatedIdentity {
  using Callback = std::function<void(const std::optional<SimulatedIdentity>&)>;

  std::string name;
  std::string token;

  /// Asks the player, and answers in a later frame: with nothing when they cancel.
  static void Ask(std::string provider, Callback onAnswer);
  /// Slow on purpose, since a public id is derived from the token and a phrase can be guessed at.
  static std::string Token(std::string_view provider, std::string_view name, std::string_view phrase);
};
