#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/device_id_login_list.h"
#include "backend/playfab_conflict_detection.h"
#include "foundation/local_save_serializer.h"
#include "platform/backend_client.h"
#include "platform/routine.h"

/// Thrown by a download without a session.
struct PlayFabException : std::logic_error {
  using logic_error::logic_error;
};

/// Mirrors the synced keys to the backend. docs/accounts.md tells how it keeps progress from being lost.
///
/// The save is *reconciled* from the end of a download, or the player's choice after one, until the next
/// sign-in or download begins. Only a reconciled save is uploaded, and a request that could not be served is
/// owed and made up for.
class PlayFabDataSync {
 public:
  /// One of these follows each download. Any may be left out.
  struct DownloadOutcomes {
    Action onSuccess;
    Action onNoDataToDownload;
    /// Nothing was written. Uploads wait for one of the two `SolveConflict` functions.
    std::function<void(const GetUserDataResult&)> onConflict;
    ErrorCallback onFailure;
  };

  /// The seconds after an attempt in which only a forced request goes at once.
  static constexpr int uploadDelay = 30;

  /// Raised when the cloud's values have replaced the device's.
  static inline Event<> OnLoadedDataFromCloud;
  static inline Event<> OnDownloadingDataDone;
  static inline Event<ConflictResult> SyncConflictChecked;

  /// Sends the save as it stands at the end of this frame. The callbacks are called only for an attempt.
  static void UploadPlayerPrefKeys(bool forceUpload, Action onSuccess = {}, ErrorCallback onFailure = {});
  /// Sends what is owed, without waiting for the frame's end: for when the app is left or closed.
  static void UploadWhatIsOwed();
  /// For a sign-in: the account's save has yet to be downloaded.
  static void HoldUploads() { isReconciled = false; }
  static bool IsReconciled() { return isReconciled; }
  /// Calls `action` once, which may be at once.
  static void WhenReconciled(Action action);

  /// With `forceMerge`, any two saves that differ are a conflict.
  static void DownloadPlayerPrefKeys(DownloadOutcomes outcomes, bool forceMerge);
  /// Takes the cloud's save, and goes to the lobby.
  static void SolveConflictWithCloudSave(const GetUserDataResult& download);
  /// Lets the next upload replace the cloud's save.
  static void SolveConflictWithLocalSave(const GetUserDataResult& download);
  /// Keys that the cloud lacks, and numbers that don't parse, keep their local values.
  static void WriteDownloadedData(const GetUserDataResult& download, bool isResolvingConflict);

  /// Empty when the download holds no readable save.
  static SaveMap DeserializeActualSaveData(const GetUserDataResult& download);
  static bool AreSavesIdentical(const SaveMap& one, const SaveMap& two);

  static void AddDeviceID(const std::string& deviceID);
  /// Whether two devices have downloaded within a week.
  static bool IsCrossDevicePlayer();
  /// Only logs what it finds: the upload delay is the same for everybody.
  static void TrackCrossDevicePlay();

 private:
  using UploadReply = Reply<EmptyResult>;

  static bool UploadsAreOff();
  static bool BeginAttempt(const ErrorCallback& onFailure);
  static Routine UploadAtEndOfFrame();
  static void SendSave();
  static void OnDownloaded(const GetUserDataResult& download, const DownloadOutcomes& outcomes,
                           bool forceMerge);
  static void Decide(const GetUserDataResult& download, ConflictResult decision,
                     const DownloadOutcomes& outcomes);
  static void OnDownloadError(const PlayFabError& error, const ErrorCallback& onFailure);
  static void Reconcile();

  static inline Event<> onReconciled;
  static inline std::optional<DeviceIDLoginList> deviceIDLoginList;
  static inline std::optional<DateTime> lastTimeSavedDateTime;
  static inline std::vector<UploadReply> uploadsOfThisFrame;
  static inline RoutineHandle lateUpload;
  static inline int uploadsInFlight = 0;
  static inline bool isUploadOwed = false;
  static inline bool isDownloadingData = false;
  static inline bool lastDownloadFailed = false;
  static inline bool isReconciled = false;
};
