#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct AppleIdCredential {
  std::string User;
  std::string IdentityToken;
  std::string Email;  ///< May be empty.
};

class AppleAuthManager {
 public:
  /// Gets nothing when the sign-in failed or was cancelled.
  using Callback = std::function<void(const std::optional<AppleIdCredential>&)>;

  virtual ~AppleAuthManager() = default;

  /// Asks for the player's Apple ID, with full name and e-mail.
  virtual void LoginWithAppleId(Callback onAnswer) = 0;
  /// Delivers the answers that have come in.
  virtual void Update() = 0;
};

/// Sign in with Apple. A service.
class AppleAuth {
 public:
  virtual ~AppleAuth() = default;

  virtual bool IsCurrentPlatformSupported() const = 0;
  virtual std::unique_ptr<AppleAuthManager> CreateManager() = 0;
};
