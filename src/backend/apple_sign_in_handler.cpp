/*
 * Keeps the Apple login: it asks for a credential, stores the user id and token, and can revoke
 * the token later. The component owns the manager and updates it each frame, while the static
 * functions work from the stored values and reach the manager through instance.
 */
#include "backend/apple_sign_in_handler.h"

#include <fmt/format.h>

#include "backend/backend.h"
#include "foundation/player_pref_keys.h"
#include "foundation/qb_player_prefs.h"
#include "foundation/routine_helper.h"
#include "foundation/singleton.h"
#include "platform/config.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace {

namespace Keys = PlayerPrefKeysNotSync;
using Quillbrook::Utils::QBPlayerPrefs;

constexpr int kRevokeTries = 3;
constexpr double kRevokeTimeoutSeconds = 10;

void Store(const AppleIdCredential& credential) {
  Settings::SetString(Keys::APPLE_SIGN_IN_USER_ID, credential.User);
  QBPlayerPrefs::SetString(Keys::APPLE_SIGN_ID_TOKEN, credential.IdentityToken);
  // Apple gives the email only the first time a player agrees, so an empty one must not overwrite
  // what is stored.
  if (!credential.Email.empty()) Settings::SetString(Keys::USER_EMAIL, credential.Email);
}

void PostRevocation(Owner owner, Http::Callback onAnswer) {
  Services::Get<Http>().PostForm(std::move(owner), Config::Get("apple.revokeUrl"),
                                 {{"client_id", Config::Get("apple.clientId")},
                                  {"client_secret", AppleSignInHandler::JWT},
                                  {"token", AppleSignInHandler::StoredIdentityToken()}},
                                 kRevokeTimeoutSeconds, std::move(onAnswer));
}

}  // namespace

bool AppleSignInHandler::IsSupported() { return Services::Get<AppleAuth>().IsCurrentPlatformSupported(); }

std::string AppleSignInHandler::StoredUserId() { return Settings::GetString(Keys::APPLE_SIGN_IN_USER_ID); }

std::string AppleSignInHandler::StoredIdentityToken() {
  return QBPlayerPrefs::GetString(Keys::APPLE_SIGN_ID_TOKEN);
}

void AppleSignInHandler::OnCreate() {
  // Leaves before becoming the singleton, so instance is not set here and Login can answer from
  // stored values alone.
  if (!IsSupported()) return Object().Destroy();
  BecomeSingleton(instance, this);
}

void AppleSignInHandler::OnStart() { appleAuthManager = Services::Get<AppleAuth>().CreateManager(); }

void AppleSignInHandler::OnUpdate() {
  // The manager is null until OnStart has run.
  if (appleAuthManager) appleAuthManager->Update();
}

void AppleSignInHandler::Login(std::function<void(bool)> callback) {
  // A stored user id counts as a login at once, with no question to Apple.
  if (const std::string userId = StoredUserId(); !userId.empty()) {
    Log::Info("APPLE USER ID = " + userId);
    isLoggedIn = true;
    return callback(true);
  }
  if (!instance || !instance->appleAuthManager) return callback(isLoggedIn);

  Log::Info("Logging in with Apple ID");
  instance->appleAuthManager->LoginWithAppleId(
      [callback](const std::optional<AppleIdCredential>& credential) {
        if (credential) {
          Store(*credential);
          isLoggedIn = true;
        }
        // Answers with the shared flag, not with the outcome of this request: without a credential
        // the flag keeps the value it had.
        callback(isLoggedIn);
      });
}

void AppleSignInHandler::RevokeToken() {
  // Run as a global routine, so it is not started on this component, which may have removed
  // itself.
  if (!JWT.empty() && !StoredIdentityToken().empty()) RoutineHelper::StartGlobalRoutine(RevokeRoutine());
}

Routine AppleSignInHandler::RevokeRoutine(Action onSuccess, Action onError) {
  // Lives in the routine's frame and is given to each request as its owner, since the callback
  // writes into a local of that same frame.
  const Tracked running;
  for (int tries = 0; tries < kRevokeTries; ++tries) {
    // A fresh, empty answer for each try; the loop below waits frame by frame until the callback
    // fills it. With three tries of up to ten seconds, onError may come after about thirty
    // seconds.
    std::optional<HttpResponse> answer;
    PostRevocation(&running, [&answer](const HttpResponse& response) { answer = response; });
    while (!answer) co_await NextFrame{};

    if (answer->Succeeded()) {
      Log::Info(fmt::format("APPLE SIGNIN REVOKE...SUCCESS =  {} CODE = {}", answer->body, answer->status));
      CallIfSet(onSuccess);
      co_return;
    }
    // Status 0 means there was no HTTP answer to quote, so the error text is logged in its place.
    Log::Info("APPLE SIGNIN REVOKE ...ERROR =  " +
              (answer->status == 0 ? answer->error : fmt::format("HTTP {}", answer->status)));
  }
  CallIfSet(onError);
}
