#pragma once

#include <memory>
#include <string>

#include "platform/apple_auth.h"
#include "platform/component.h"

/// Signs in with Apple, and keeps the user id and the token. Where Apple's sign-in is not offered it removes
/// itself, and only what is stored can be used.
class AppleSignInHandler : public Component {
 public:
  static inline Ref<AppleSignInHandler> instance;
  static inline bool isLoggedIn = false;
  /// The client secret for revoking a token, from the title data.
  static inline std::string JWT;

  static bool IsSupported();
  static std::string StoredUserId();
  static std::string StoredIdentityToken();

  /// Tells `callback` whether there is an Apple login. The player is asked only when none is stored.
  static void Login(std::function<void(bool)> callback);

  /// Does nothing without both the client secret and a token.
  static void RevokeToken();
  static Routine RevokeRoutine(Action onSuccess = {}, Action onError = {});

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  std::unique_ptr<AppleAuthManager> appleAuthManager;
};
