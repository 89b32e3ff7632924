/*
 * Signs the player in, takes over the account and reconciles the device's save with the cloud's,
 * at the start and after a return to the app. Login picks one identity; its success leads to
 * DownloadPlayerPrefs and its failure to a timed retry. When the timeout passes or the retries are
 * spent, the player goes on offline while the attempts continue. FinishFocus marks the end of a
 * start or a return. The callbacks coordinate through flags such as isLoggingIn and
 * startIsWaiting, and through a single retry routine.
 */
#include "backend/login_handler.h"

#include <fmt/format.h>

#include "backend/apple_sign_in_handler.h"
#include "backend/backend.h"
#include "backend/lobby_return.h"
#include "backend/playfab_data_sync.h"
#include "backend/playfab_facebook.h"
#include "backend/playfab_login.h"
#include "backend/playfab_merge_ui.h"
#include "backend/playfab_segments.h"
#include "backend/playfab_user_data.h"
#include "foundation/globals_accessor.h"
#include "foundation/lerp_helper.h"
#include "foundation/qb_network.h"
#include "foundation/qb_time.h"
#include "foundation/singleton.h"
#include "livekeno/chat/photon_chat_gui.h"
#include "lobby/loader.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "services/analytics/firebase_event_creator.h"
#include "services/notifications/local_notifications.h"
#include "services/notifications/play_fab_android_push_notifications.h"
#include "services/zoz.h"

namespace {

// Twelve hours, or 43200 seconds; an absence of exactly that length already counts as long.
constexpr double kLongAbsenceSeconds = 12 * 60 * 60;

bool InEditor() { return Services::Get<Device>().info.platform == DevicePlatform::Editor; }

void TakeLifetimeRevenue(const PlayerProfileModel& profile) {
  // Without a value the last known revenue stays. The profile counts in cents, so 1999 becomes
  // 19.99.
  if (!profile.TotalValueToDateInUSD) return;
  FirebaseEventCreator::LocalLifetimeRevenue = static_cast<double>(*profile.TotalValueToDateInUSD) / 100;
}

void FetchLifetimeRevenue() {
  Backend().GetPlayerProfile(
      {.onSuccess = [](const GetPlayerProfileResult& result) { TakeLifetimeRevenue(result.PlayerProfile); },
       .onError =
           [](const PlayFabError& error) { Log::Info("GetPlayerProfile Error: " + error.ErrorMessage); }});
}

}  // namespace

void LoginHandler::OnCreate() {
  // A second handler must not register listeners, or each event would be handled twice.
  if (!BecomeSingleton(instance, this)) return;
  BackendClient::OnSessionExpired.AddListener(this, &LoginHandler::Login);
  QBNetwork::OnInternetStateChanged.AddListener(this, [this](bool reachable) {
    // The flag is set only once the retries are spent, and cleared when an account is taken or
    // linked.
    if (reachable && waitsForInternet) Login();
  });
  // The cloud's save brings along the ban state of the day on which it was written.
  PlayFabDataSync::OnLoadedDataFromCloud.AddListener(this, [] { PlayFabUserData::GetBanStateFromPlayfab(); });
  Engine::OnQuit.AddListener(this, [] { PlayFabDataSync::UploadWhatIsOwed(); });
  if (DoOnAwake && !HasBackendSession()) Login();
}

// Signing in

void LoginHandler::DoInitialLogin() {
  // Until this call IsBusy is true, so the focus gained at launch does not trigger a refresh of
  // its own.
  justStarted = false;
  // The timeout does not cancel the login. It only lets the player go on, and a login that
  // succeeds later still downloads the save.
  timeoutRoutine = StartRoutine(LerpHelper::CallAfter(timeoutDuration, [this] {
    Log::Info("Timeout passed for login, logging in Offline");
    GoOnOffline();
  }));
  Login();
}

void LoginHandler::RemoteRelogin() {
  if (instance) instance->Login();
}

void LoginHandler::Login() {
  // Lets one login run at a time. Each outcome handler must clear the flag, or no later login
  // could start.
  if (std::exchange(isLoggingIn, true)) return;
  retryRoutine.Stop();
  Log::Info("Checking if user can login with facebook.");
  // Being offline takes the same way as a refused login, so it also counts against the retries.
  if (!QBNetwork::InternetReachable || PlayFabUserData::AccountDeleted()) return OnLoginFailure({});

  const auto onLoggedIn = Owner(this).Bind(std::bind_front(&LoginHandler::OnLoginSuccess, this));
  const PlayFabLogin::Outcomes outcomes{
      .onLoggedIn = onLoggedIn,
      .onAccountsLinked = Owner(this).Bind([this] { OnIdentityLinked(); }),
      .onLoggedIntoNewPlayfabAccount = onLoggedIn,
      .onFailure = Owner(this).Bind(std::bind_front(&LoginHandler::OnLoginFailure, this))};

  if (!didFacebookLoginTry && GlobalsAccessor::FacebookLogged() && !(EDITOR_SkipFacebook && InEditor())) {
    Log::Info("User can login with Facebook, logging in with facebook...");
    // Set before the attempt, so that a retry after a failed Facebook login goes on to Apple or
    // the device ID.
    didFacebookLoginTry = true;
    return PlayFabLogin::LoginWithFacebook(outcomes);
  }
  if (!AppleSignInHandler::StoredUserId().empty()) {
    Log::Info("User can login with Apple, logging in with Apple...");
    PlayFabLogin::LoginWithApple(outcomes);
  } else {
    Log::Info("User can NOT login with Facebook, logging in with DeviceID...");
    PlayFabLogin::LoginWithDeviceID(outcomes.onLoggedIn, outcomes.onFailure);
  }
  PlayFabFacebook::CanLogin();
}

void LoginHandler::OnLoginSuccess(const LoginResult& result) {
  CancelTimeout();
  Log::Info(fmt::format("Successfully logged in. \nData: \nPlayfabID: {} \nLastLogin: {} \nNewAccount: {}",
                        result.PlayFabId, result.LastLoginTime ? result.LastLoginTime->ToString() : "",
                        result.NewlyCreated ? "True" : "False"));
  // Cleared before the download starts: DownloadPlayerPrefs may need to call Login, and
  // OnDownloadFailure ignores errors while a login is running.
  PlayFabLogin::WillPotentiallyLinkIdentity = didLinkFacebook = isLoggingIn = false;
  TakeAccount(result);
  DownloadPlayerPrefs(false);
}

// Also called by the identity buttons, for a login that this handler did not start. It therefore
// stops a waiting retry, which would otherwise log in over the account just taken.
void LoginHandler::TakeAccount(const LoginResult& result, const Action& onSetDataFinished) {
  if (instance) {
    instance->retryRoutine.Stop();
    instance->waitsForInternet = false;
  }
  if (const auto& profile = result.InfoResultPayload.PlayerProfile) TakeLifetimeRevenue(*profile);
  PlayFabUserData::SetPlayfabData(result, onSetDataFinished);
  PlayFabUserData::GetBanStateFromPlayfab();
  PlayFabUserData::GetTitleData(PlayFabSegments::GetAllSegments);
  PlayFabUserData::GetPhotonToken();
  GlobalsAccessor::SetRecentPlayFabID(PlayFabUserData::PlayFabId);
  PlayFabAndroidPushNotifications::playFabId = PlayFabUserData::PlayFabId;
}

void LoginHandler::OnIdentityLinked() {
  CancelTimeout();
  PlayFabLogin::WillPotentiallyLinkIdentity = isLoggingIn = waitsForInternet = false;
  // Remembered so that OnDownloadFailure can repeat the download with the merge still forced.
  didLinkFacebook = true;
  DownloadPlayerPrefs(true);
}

void LoginHandler::OnLoginFailure(const PlayFabError& error) {
  Log::Error(fmt::format("Error during Login. Retrying in {} Seconds. ({}/{}) \nErrorreport: {}", RetryDelay,
                         curRetries, Retries, error.GenerateErrorReport()));
  PlayFabLogin::WillPotentiallyLinkIdentity = isLoggingIn = false;
  // Login and download failures share this count. With Retries at 3, the first three failures read
  // 0, 1 and 2 and just retry, and the fourth finds the budget spent.
  if (curRetries++ >= Retries) {
    Log::Info("Retries expired, forcing finish.");
    // DownloadPlayerPrefs treats a deleted account as one without data, which lets the start
    // finish.
    if (PlayFabUserData::AccountDeleted()) return DownloadPlayerPrefs(false);  // no retry could succeed
    waitsForInternet = true;
    GoOnOffline();
  }
  // Also reached after the retries are spent, so attempts continue in the background.
  RetryLater([this] { Login(); });
}

void LoginHandler::Recover() {
  // With a session and a reconciled save there is nothing to repair. Otherwise the download is the
  // right entry for both cases, as it logs in by itself when the session is missing.
  if (!instance || (HasBackendSession() && PlayFabDataSync::IsReconciled())) return;
  instance->RetryLater([] { instance->DownloadPlayerPrefs(false); });
}

void LoginHandler::RetryLater(Action attempt) {
  // Replaces a waiting attempt, so at most one is pending and the latest request decides what it
  // does.
  retryRoutine.Stop();
  retryRoutine = StartRoutine(LerpHelper::CallAfter(RetryDelay, std::move(attempt)));
}

// Sends no request: it announces that the player may go on, with or without a session. Listeners
// run before the flag is set, so they still read its earlier value.
void LoginHandler::TryInitialFacebookLogin() {
  PlayFabLogin::OnLoggedIntoPlayfab.Invoke();
  PlayFabLogin::IsLoggedIn = true;
}

// While the start is waiting, it has to be completed with the focus event; later on, announcing
// the login is enough.
void LoginHandler::GoOnOffline() { startIsWaiting ? FinishFocus() : TryInitialFacebookLogin(); }

void LoginHandler::FinishFocus() {
  // Cleared before the events, so that a listener already finds the start completed.
  startIsWaiting = false;
  TryInitialFacebookLogin();
  OnApplicationFocusHandled.Invoke(focusLostSinceSeconds);
}

// The cloud save

void LoginHandler::DownloadPlayerPrefs(bool forceMerge) {
  Log::Info("Download pps");
  if (GlobalsAccessor::DebugGameWillReset()) {
    TryInitialFacebookLogin();
    return Log::Info("DownloadPlayerPrefs return");
  }
  if (PlayFabUserData::AccountDeleted()) return OnNoDataDownloaded();
  // A successful login leads back here, so the download is only postponed.
  if (!HasBackendSession()) return Login();

  // This download takes the place of a waiting retry, which would otherwise start another one.
  retryRoutine.Stop();
  FetchLifetimeRevenue();
  const Owner self(this);
  PlayFabDataSync::DownloadPlayerPrefKeys(
      {.onSuccess = self.Bind([this] { OnDownloadSuccess(); }),
       .onNoDataToDownload = self.Bind([this] { OnNoDataDownloaded(); }),
       .onConflict = self.Bind(std::bind_front(&LoginHandler::OnDownloadConflict, this)),
       .onFailure = self.Bind(std::bind_front(&LoginHandler::OnDownloadFailure, this))},
      forceMerge || (EDITOR_ForceMerge && InEditor()));
}

void LoginHandler::OnDownloadSuccess() {
  Log::Info("Successfully downloaded PlayerPrefs.");
  // Allows a later series of failures to send the player to the lobby once more.
  gaveUpDownload = false;
  FinishFocus();
}

void LoginHandler::OnNoDataDownloaded() {
  Log::Info("No data was found on the playfab server.");
  gaveUpDownload = false;
  FinishFocus();
}

void LoginHandler::OnDownloadConflict(const GetUserDataResult& download) {
  Log::Info(
      "Conflict found after downloading Data from Playfab Server. Add MergeUI here! Most likely, user "
      "downloaded an old save onto a new device here.");
  // The start ends here even when the dialogue stays open, a path on which FinishFocus does not
  // run.
  gaveUpDownload = startIsWaiting = false;
  PlayfabMergeUI::Show(download);
  // If Show has opened no dialogue, there is no choice to wait for. Otherwise the login is
  // announced only once the player has chosen.
  if (!PlayfabMergeUI::IsAsking()) return FinishFocus();
  EventExtension::AddSingleCallListener(PlayfabMergeUI::OnDialogueChoiceMade, TryInitialFacebookLogin);
}

void LoginHandler::OnDownloadFailure(const PlayFabError& error) {
  Log::Error(fmt::format("Error downloading PlayerPrefs. Retrying in {} Seconds.({}/{}) \nErrorreport: {}",
                         RetryDelay, curRetries, Retries, error.GenerateErrorReport()));
  if (isLoggingIn) return;  // the session has expired, and the new one will download
  // After a linking this repeats the forced merge; after an ordinary login the flag is false.
  if (curRetries++ < Retries) return RetryLater([this] { DownloadPlayerPrefs(didLinkFacebook); });

  Log::Info("Retries expired, forcing finish.");
  if (!std::exchange(gaveUpDownload, true)) {  // or the player would be interrupted at every retry
    FinishFocus();
    ReturnToLobbyBetweenRounds();
  }
  // Further attempts go through a complete login, whose success starts the download again.
  RetryLater([this] { Login(); });
}

// Leaving the app and returning

void LoginHandler::OnFocus(bool hasFocus) {
  if (hasFocus) {
    OnFocusRegained();
    LocalNotifications::CancelLiveKenoDrawNotification();
  } else {
    focusLostTime = QBTime::UtcNow();  // `Now` is fixed within a frame, and none runs until the return
    // The system may end an app in the background without notice, so uploads cannot wait for the
    // return.
    PlayFabDataSync::UploadWhatIsOwed();
    LocalNotifications::TrySet2HourNotificationOnLeave();
    LocalNotifications::TrySetLiveKenoDrawNotification();
  }
}

void LoginHandler::OnFocusRegained() {
  // The gain at launch follows no absence; the start scene counts that start.
  focusLostSinceSeconds = focusLostTime ? (QBTime::UtcNow() - *focusLostTime).TotalSeconds() : 0;
  const bool longAbsence = focusLostSinceSeconds >= kLongAbsenceSeconds;
  // A count before the start scene's would hide a first start from it, and cost the welcome bonus.
  if (longAbsence && !startIsWaiting) GlobalsAccessor::SetAppStarts(GlobalsAccessor::AppStarts() + 1);

  if (IsBusy()) {
    // At launch this counts as tried, since DoInitialLogin follows with its own login. On any
    // other busy return the cloud is left alone and only the server's time is requested.
    triedToLoadFromCloud = justStarted;
    QBTime::GetServerTime();
  } else {
    triedToLoadFromCloud = true;
    Refresh(longAbsence);
  }
}

// Names the states that a new login or download would disturb. Some of them, such as a purchase or
// an outside sign-in, can themselves take the focus away and give it back.
bool LoginHandler::IsBusy() const {
  return Loader::isLoading || PlayFabLogin::WillPotentiallyLinkIdentity || ZOZ::purchase.isBusy ||
         isLoggingIn || justStarted || PhotonChatGUI::isOpen || PlayfabMergeUI::IsAsking();
}

void LoginHandler::Refresh(bool longAbsence) {
  OnApplicationFocusStart.Invoke();
  // A return to the app gives the download a fresh chance to report that it failed.
  gaveUpDownload = false;
  if (!QBNetwork::InternetReachable) ReturnToLobbyBetweenRounds();
  // After a long absence even an existing session is replaced by a new login, which then downloads
  // the save.
  if (longAbsence || !HasBackendSession()) {
    PlayFabDataSync::HoldUploads();  // another device may have played meanwhile
    return Login();
  }
  // After a short absence with a live session, the name, the ban state and the save are brought up
  // to date without a login.
  PlayFabUserData::SetDisplayName();
  PlayFabUserData::GetBanStateFromPlayfab();
  DownloadPlayerPrefs(false);
}
