/*
 * Carries a sign-in with an outside identity from the button press to the reconciled save. SignIn
 * builds one callback for each outcome of the provider's login; those that succeed take the
 * account where it is new and lead to DownloadPlayerPrefs, which finishes, shows the merge
 * dialogue or fails. Failures end in LoginHandler::Recover.
 */
#include "backend/identity_button.h"

#include <fmt/format.h>

#include "backend/backend.h"
#include "backend/login_handler.h"
#include "backend/playfab_data_sync.h"
#include "backend/playfab_merge_ui.h"
#include "backend/playfab_user_data.h"
#include "platform/log.h"
#include "platform/scene_object.h"

namespace {

void EndSignIn(std::string_view log) {
  Log::Info(log);
  // While this flag is set, LoginHandler::IsBusy holds back the refresh on a return to the app, so
  // each outcome has to clear it.
  PlayFabLogin::WillPotentiallyLinkIdentity = false;
}

}  // namespace

void IdentityButton::SignIn(Provider provider) {
  loader->SetActive(true);
  // Bound to the button, since the callbacks may arrive after it is gone.
  const Action hideLoader = Owner(this).Bind([this] { loader->SetActive(false); });
  // The id is copied at the press, to be compared with the one in place after the sign-in. From
  // "A" to "B" the account has changed and a merge is forced; from an empty id there was no
  // earlier account to differ from.
  const auto download = [provider, hideLoader, previousId = PlayFabUserData::PlayFabId](bool forceMerge) {
    const bool accountChanged = !previousId.empty() && previousId != PlayFabUserData::PlayFabId;
    DownloadPlayerPrefs(provider, forceMerge || accountChanged, hideLoader);
  };

  const auto onLoggedIn = [provider, download](const LoginResult& result) {
    EndSignIn(provider.loggedInLog);
    // The download waits for TakeAccount's callback, because it compares the ids.
    LoginHandler::TakeAccount(result, [download] { download(false); });
  };
  const auto onLinked = [provider, download] {
    EndSignIn(provider.linkedLog);
    download(false);
    CallIfSet(provider.onLinked);
  };
  const auto onSwitched = [provider, download, hideLoader](const LoginResult& result) {
    EndSignIn(fmt::format(
        "The {} user that was logged in was already linked to a different playfab account. User was logged "
        "into that playfab account.",
        provider.name));
    LoginHandler::TakeAccount(result, [provider, hideLoader] {
      PlayFabLogin::OnLoggedIntoPlayfab.Invoke();
      if (!provider.keepsLoaderAfterSwitch || !provider.keepsLoaderAfterSwitch()) hideLoader();
    });
    // This need not wait for TakeAccount's callback: the merge is forced whatever the ids say.
    download(true);
  };
  const auto onFailure = [provider, hideLoader](const PlayFabError& error) {
    Log::Error(
        fmt::format("Error while trying to login with {}. \n{}", provider.name, error.GenerateErrorReport()));
    PlayFabLogin::WillPotentiallyLinkIdentity = false;
    hideLoader();
    CallIfSet(provider.onFailure);
    LoginHandler::Recover();  // a switch that broke off has left no session
  };
  provider.login({onLoggedIn, onLinked, onSwitched, onFailure});
}

void IdentityButton::DownloadPlayerPrefs(const Provider& provider, bool forceMerge, Action hideLoader) {
  const auto finish = [=](const char* log) {
    Log::Info(log);
    hideLoader();
    CallIfSet(provider.onFinished);
  };
  const auto OnDownloadConflict = [=](const GetUserDataResult& download) {
    hideLoader();
    Log::Info(provider.conflictLog);
    PlayfabMergeUI::Show(download);
  };
  const auto onFailure = [hideLoader](const PlayFabError& error) {
    hideLoader();
    Log::Error("Error while trying download Player Prefs. \n" + error.GenerateErrorReport());
    LoginHandler::Recover();
  };
  // The session may be gone by now. Recover then retries through
  // LoginHandler::DownloadPlayerPrefs, which logs in first when there is no session.
  if (!HasBackendSession()) return onFailure({PlayFabErrorCode::NotAuthenticated});
  PlayFabDataSync::DownloadPlayerPrefKeys(
      {.onSuccess = std::bind_front(finish, "PLAYER PREFS DOWNLOAD SUCCESS"),
       .onNoDataToDownload = std::bind_front(finish, "PLAYER PREFS DOWNLOAD __ NO DATA TO DOWNLOAD"),
       .onConflict = OnDownloadConflict,
       .onFailure = onFailure},
      forceMerge);
}
