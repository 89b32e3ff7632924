/*
 * Defines how the game hands over its attribution settings, once through `Start`, and then reports
 * each event with its token and optional details.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct AttributionConfig {
  enum class Environment { Sandbox, Production };

  std::string appToken;
  // Production has to be chosen explicitly.
  Environment environment = Environment::Sandbox;
  bool verbose = false;
  std::function<void(std::string_view)> log;
  bool eventBuffering = false;
  bool sendInBackground = false;
  bool launchDeferredDeeplink = false;
};

struct AttributionEvent {
  struct Revenue {
    double amount = 0;
    std::string currency;
  };

  std::string token;
  // A list of pairs keeps the order and allows a name to occur twice.
  std::vector<std::pair<std::string, std::string>> callbackParameters;
  // Left empty, it says that no money was involved, which differs from an amount of 0.
  std::optional<Revenue> revenue;
};

/// Takes events by token, to tell which campaign brought which players. A service.
class AttributionService {
 public:
  virtual ~AttributionService() = default;

  virtual void Start(AttributionConfig config) = 0;
  /// Does nothing before `Start`.
  virtual void TrackEvent(const AttributionEvent& event) = 0;
};
