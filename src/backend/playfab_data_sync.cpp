/*
 * Fetches the account's record, decides whether its save or the device's wins, and carries that
 * out on the player prefs. DownloadPlayerPrefKeys needs a session and hands the answer to
 * OnDownloaded, which refuses unreadable data before Decide may write. Both ways of settling end
 * in Reconcile, the one place that sets isReconciled and so lets SendSave through. A real conflict
 * stops short of it until one of the SolveConflict functions is called, and a failed download
 * leaves uploads held as well.
 */
#include "backend/playfab_data_sync.h"

#include <algorithm>

#include "backend/backend.h"
#include "backend/cloud_save_record.h"
#include "backend/lobby_return.h"
#include "backend/playfab_dictionary_serializer.h"
#include "backend/playfab_user_data.h"
#include "foundation/date_parser.h"
#include "foundation/globals_accessor.h"
#include "foundation/number_format.h"
#include "foundation/qb_player_prefs.h"
#include "foundation/qb_time.h"
#include "lobby/loader.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace {

using namespace CloudSaveRecord;
using Quillbrook::Utils::QBPlayerPrefs;

/// The plain setting that names the account with which the device's save was reconciled last.
constexpr std::string_view kSaveOwnerKey = "LOCAL_SAVEFILE_OWNER";
constexpr double kCrossDeviceDays = 7;

const std::string& ThisDevice() { return Services::Get<Device>().info.uniqueIdentifier; }

bool HasSave(const GetUserDataResult& download) { return download.Data.contains(uploadDictEntryName); }

void StoreVersion(const GetUserDataResult& download) {
  Settings::SetInt(PlayerPrefKeysNotSync::LOCAL_SAVEFILE_ID, static_cast<int>(download.DataVersion));
}

/// The conflict rule, with what only the save's owner can tell.
ConflictResult DecisionFor(const GetUserDataResult& download) {
  const ConflictResult byRule = PlayFabConflictDetection::CheckForConflict(download);
  const std::string owner = Settings::GetString(kSaveOwnerKey);
  if (owner.empty()) return byRule;
  // Versions and times of two accounts say nothing about each other.
  if (owner != PlayFabUserData::PlayFabId) {
    // The device's save belongs to another account, so the two are a conflict, unless the cloud
    // holds no save that could be lost.
    return HasSave(download) ? ConflictResult::Conflict : ConflictResult::Ignore;
  }
  // The rule takes a device that never heard back from its first upload for a new one.
  return PlayFabConflictDetection::WasSavedByThisDevice(download) ? ConflictResult::Ignore : byRule;
}

bool IsSameAsLocal(const GetUserDataResult& download) {
  return download.Data.contains(lastTimeSavedKey) &&
         PlayFabDataSync::AreSavesIdentical(LocalSaveSerializer::SerializeLocalSave(),
                                            PlayFabDataSync::DeserializeActualSaveData(download));
}

// Compares the cash alone. A missing entry counts as 0, and one that doesn't parse is reported as
// different from any balance.
bool HasLocalBalance(const GetUserDataResult& download) {
  const auto cash = FindInSave(PlayFabDataSync::DeserializeActualSaveData(download), PlayerPrefKeys::CASH);
  return NumberFormat::TryParse<double>(cash.value_or("0")) == GlobalsAccessor::Cash();
}

void WriteKey(const PlayerPrefKey& key, const std::string& text) {
  if (key.kind == PlayerPrefKind::Int) {
    if (const auto number = NumberFormat::TryParse<int>(text)) QBPlayerPrefs::SetInt(key, *number);
  } else if (key.kind == PlayerPrefKind::Float) {
    if (const auto number = NumberFormat::TryParse<float>(text)) QBPlayerPrefs::SetFloat(key, *number);
  } else {
    QBPlayerPrefs::SetString(key, text);
  }
}

}  // namespace

void PlayFabDataSync::DownloadPlayerPrefKeys(DownloadOutcomes outcomes, bool forceMerge) {
  if (!HasBackendSession()) {
    throw PlayFabException("Tried to download player prefs, but user is not logged in.");
  }
  if (std::exchange(isDownloadingData, true)) {
    return CallIfSet(outcomes.onFailure, PlayFabError{PlayFabErrorCode::UnknownError});
  }
  HoldUploads();
  const auto onError = [outcomes](const PlayFabError& error) { OnDownloadError(error, outcomes.onFailure); };
  // The account is copied when the request leaves, because a sign-in may replace it before the
  // answer comes, and one account's save must not be judged or written under another.
  const auto onAnswer = [=, account = PlayFabUserData::PlayFabId](const GetUserDataResult& download) {
    if (account != PlayFabUserData::PlayFabId) {
      return onError({PlayFabErrorCode::UnknownError, "The account has changed during the download."});
    }
    OnDownloaded(download, outcomes, forceMerge);
  };
  Backend().GetUserData({}, {{}, onAnswer, onError});
}

void PlayFabDataSync::OnDownloaded(const GetUserDataResult& download, const DownloadOutcomes& outcomes,
                                   bool forceMerge) {
  const std::string deviceList = ValueOf(download, crossDeviceKey);
  const auto devices = DeviceIDLoginList::FromJson(deviceList);
  // Empty text is accepted for both, as a new account has neither. Text that can't be parsed must
  // end as a failure here, since DeserializeActualSaveData would turn it into an empty save.
  if ((!deviceList.empty() && !devices) ||
      !PlayfabDictionarySerializer::DeserializeJson(ValueOf(download, uploadDictEntryName))) {
    return OnDownloadError({PlayFabErrorCode::JsonParseError, "The cloud save is unreadable."},
                           outcomes.onFailure);
  }
  // Cleared before the outcome runs, so that its callback can start another download.
  isDownloadingData = lastDownloadFailed = false;
  if (devices) deviceIDLoginList = devices;
  AddDeviceID(ThisDevice());
  TrackCrossDevicePlay();

  // Taken before Decide, which may store the new version and owner and so change the result.
  // Listeners get this decision even when forceMerge has overruled it.
  const ConflictResult decision = DecisionFor(download);
  Decide(download, forceMerge ? ConflictResult::Conflict : decision, outcomes);
  SyncConflictChecked.Invoke(decision);
  OnDownloadingDataDone.Invoke();
}

void PlayFabDataSync::Decide(const GetUserDataResult& download, ConflictResult decision,
                             const DownloadOutcomes& outcomes) {
  if (decision == ConflictResult::Conflict) {
    if (!IsSameAsLocal(download)) return CallIfSet(outcomes.onConflict, download);
    Log::Info("Cloud data und local data are identical");
    decision = ConflictResult::Ignore;
  }
  // UseCloud without a save in the record also keeps the local values, and only the callback tells
  // the two cases apart.
  if (decision == ConflictResult::Ignore || !HasSave(download)) {
    SolveConflictWithLocalSave(download);
    return CallIfSet(decision == ConflictResult::Ignore ? outcomes.onSuccess : outcomes.onNoDataToDownload);
  }

  WriteDownloadedData(download, false);
  CallIfSet(outcomes.onSuccess);
  if (!Loader::isLoading && (Loader::isGameScene || Loader::isLobbyScene)) {
    Loader::GoTo(Loader::LoadTarget::Lobby);  // builds every screen anew, from the new values
  }
}

// Uploads stay held after this, until a later Reconcile releases them. The outage flag is cleared
// by the next readable download, so of several failures in a row with a session only the first
// calls for the lobby.
void PlayFabDataSync::OnDownloadError(const PlayFabError& error, const ErrorCallback& onFailure) {
  isDownloadingData = false;
  OnDownloadingDataDone.Invoke();
  CallIfSet(onFailure, error);
  // Once an outage, so that the video games stay playable. An expired session is no outage.
  if (HasBackendSession() && !std::exchange(lastDownloadFailed, true)) ReturnToLobbyBetweenRounds();
}

void PlayFabDataSync::SolveConflictWithCloudSave(const GetUserDataResult& download) {
  WriteDownloadedData(download, true);
  Loader::GoTo(Loader::LoadTarget::Lobby);
}

void PlayFabDataSync::SolveConflictWithLocalSave(const GetUserDataResult& download) {
  StoreVersion(download);
  // With 500 in the cloud and 650 on the device, the upload is marked as owed and Reconcile forces
  // it. The flag lives only as long as the process, so after a restart the balance has to stand in
  // for it.
  if (!HasLocalBalance(download)) isUploadOwed = true;  // an earlier process still owed it
  Reconcile();
}

void PlayFabDataSync::WriteDownloadedData(const GetUserDataResult& download, bool isResolvingConflict) {
  if (!HasSave(download)) return Log::Error("Tried to override local save with empty data. Aborting.");
  StoreVersion(download);
  const SaveMap save = DeserializeActualSaveData(download);
  for (const PlayerPrefKey& key : PlayerPrefKeys::All()) {
    // Only the solving of a conflict spares these keys. A cloud save that wins without a question
    // overwrites them too.
    if (isResolvingConflict && key.conflictResolution == ConflictResolution::UseLocal) continue;
    if (const auto text = FindInSave(save, key)) WriteKey(key, *text);
  }
  // The device has just taken the cloud's values, and a flag left set would make Reconcile send
  // them straight back.
  isUploadOwed = false;
  OnLoadedDataFromCloud.Invoke();
  Reconcile();
}

// The owner goes into the settings, so that another account is noticed at a later sign-in.
// isReconciled is set before the event, so that a listener that calls WhenReconciled is served at
// once.
void PlayFabDataSync::Reconcile() {
  Settings::SetString(kSaveOwnerKey, PlayFabUserData::PlayFabId);
  isReconciled = true;
  if (isUploadOwed) UploadPlayerPrefKeys(true);
  onReconciled.Invoke();
}

void PlayFabDataSync::WhenReconciled(Action action) {
  if (isReconciled) return action();
  EventExtension::AddSingleCallListener(onReconciled, std::move(action));
}

SaveMap PlayFabDataSync::DeserializeActualSaveData(const GetUserDataResult& download) {
  return PlayfabDictionarySerializer::DeserializeJson(ValueOf(download, uploadDictEntryName))
      .value_or(SaveMap());
}

bool PlayFabDataSync::AreSavesIdentical(const SaveMap& one, const SaveMap& two) {
  // Order doesn't matter, but the texts must match exactly: "5" and "5.0" under the same key make
  // two different saves.
  return std::ranges::is_permutation(one, two);
}

void PlayFabDataSync::AddDeviceID(const std::string& deviceID) {
  if (!deviceIDLoginList) deviceIDLoginList.emplace();
  auto& entries = deviceIDLoginList->deviceIDs;
  if (std::ranges::count(entries, deviceID, &DeviceIDLoginValueObject::deviceID) == 0) {
    entries.push_back({deviceID});
  }
  for (DeviceIDLoginValueObject& entry : entries) {
    if (entry.deviceID == deviceID) entry.loginDateTime = QBTime::Now().ToString();
  }
}

bool PlayFabDataSync::IsCrossDevicePlayer() {
  const auto isRecent = [](const DeviceIDLoginValueObject& entry) {
    if (entry.deviceID == ThisDevice()) return true;
    const auto time = DateParser::TryParse(entry.loginDateTime);
    return time && (QBTime::Now() - *time).TotalDays() <= kCrossDeviceDays;
  };
  // This device counts whatever its date, and an unreadable date of another doesn't count. One
  // other device seen 6 days ago makes 2, which is enough; one seen 8 days ago leaves 1.
  return deviceIDLoginList && std::ranges::count_if(deviceIDLoginList->deviceIDs, isRecent) >= 2;
}

void PlayFabDataSync::TrackCrossDevicePlay() {
  if (IsCrossDevicePlayer()) Log::Info("This account is played on several devices");
}
