#pragma once

#include <optional>
#include <string>

#include "platform/backend_client.h"

/// The way to the backend's cloud functions.
class AzureServerBase {
 public:
  using ResultCallback = std::function<void(const ExecuteFunctionResult&)>;

  /// The retry budget of every caller that retries.
  static constexpr int MaximumRetries = 20;

  /// Sends one request, and calls one of the two callbacks in a later frame. It neither retries nor logs.
  static void CallAzureFunction(std::string functionName, ResultCallback onSuccess, ErrorCallback onError,
                                std::optional<FunctionParameters> functionParameters = std::nullopt);
};
