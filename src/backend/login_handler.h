#pragma once

#include "foundation/events.h"
#include "platform/backend_records.h"
#include "platform/component.h"

/// Decides when the game signs in and what follows: at the start, on every return to the app, and when the
/// session expires. It tries again without end, and lets the game go on meanwhile.
class LoginHandler : public Component {
 public:
  static constexpr float RetryDelay = 2;
  /// After this many failures of the process, each further one counts the game as logged in.
  static constexpr int Retries = 2;
  static constexpr float timeoutDuration = 30;

  static inline Ref<LoginHandler> instance;
  /// Raised when a return to the app starts a refresh.
  static inline Event<> OnApplicationFocusStart;
  /// Raised when a download has ended or was given up, and when a start goes on without the backend. It
  /// carries the seconds away: 0 at the start, and -1 when the player has chosen the local save.
  static inline EventDouble OnApplicationFocusHandled;
  /// False after a return to the app whose refresh was skipped.
  static inline bool triedToLoadFromCloud = false;

  bool DoOnAwake = false;
  /// Both act in the editor only.
  bool EDITOR_SkipFacebook = false;
  bool EDITOR_ForceMerge = false;

  void DoInitialLogin();
  /// One attempt, unless one is under way: with Facebook, with Apple, or with the device id.
  void Login();
  static void RemoteRelogin();
  void CancelTimeout() { timeoutRoutine.Stop(); }
  void DownloadPlayerPrefs(bool forceMerge);

  /// Takes the account of any sign-in, and asks for all that belongs to it but its save.
  static void TakeAccount(const LoginResult& result, const Action& onSetDataFinished = {});
  /// Finishes a sign-in that somebody else began and could not see through.
  static void Recover();
  /// Counts the game as logged in.
  static void TryInitialFacebookLogin();

 private:
  void OnCreate() override;
  void OnFocus(bool hasFocus) override;
  void OnFocusRegained();
  bool IsBusy() const;
  void Refresh(bool longAbsence);

  void OnLoginSuccess(const LoginResult& result);
  void OnIdentityLinked();
  void OnLoginFailure(const PlayFabError& error);
  void OnDownloadSuccess();
  void OnNoDataDownloaded();
  void OnDownloadConflict(const GetUserDataResult& download);
  void OnDownloadFailure(const PlayFabError& error);

  void GoOnOffline();
  void FinishFocus();
  void RetryLater(Action attempt);

  RoutineHandle timeoutRoutine;
  RoutineHandle retryRoutine;
  int curRetries = 0;
  bool didLinkFacebook = false;
  bool didFacebookLoginTry = false;
  bool isLoggingIn = false;
  bool justStarted = true;
  bool waitsForInternet = false;
  bool startIsWaiting = true;  // nothing has let the start scene go on yet
  bool gaveUpDownload = false;
  std::optional<DateTime> focusLostTime;
  double focusLostSinceSeconds = 0;
};
