#pragma once

#include "platform/apple_auth.h"

/// A Sign in with Apple, for the iOS player alone, in which a name and a phrase make an Apple ID.
class SimulatedApple : public AppleAuth {
 public:
  bool IsCurrentPlatformSupported() const override;
  std::unique_ptr<AppleAuthManager> CreateManager() override;
};
