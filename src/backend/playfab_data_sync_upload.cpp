// The cloud save's way up.

#include <algorithm>

#include "backend/backend.h"
#include "backend/cloud_save_record.h"
#include "backend/playfab_data_sync.h"
#include "backend/playfab_dictionary_serializer.h"
#include "backend/playfab_user_data.h"
#include "backend/qb_statistics.h"
#include "foundation/globals_accessor.h"
#include "foundation/lerp_helper.h"
#include "foundation/qb_time.h"
#include "foundation/routine_helper.h"
#include "keno/base_game.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace {

// The save time sent is the one BeginAttempt has set, and CompareTimes on another device measures
// it against that device's own. The device id lets this device recognise its own upload in a later
// download.
UserDataChanges BuildRecord(const std::optional<DeviceIDLoginList>& devices) {
  using namespace CloudSaveRecord;
  // Read in one go: a save collected over several frames could hold a flag without the coins it stands for.
  const SaveMap save = LocalSaveSerializer::SerializeLocalSave();
  UserDataChanges record{{appVersion, std::string(Config::AppVersion())},
                         {uploadDictEntryName, PlayfabDictionarySerializer::SerializeJson(save)},
                         {lastTimeSavedKey, GlobalsAccessor::LastTimeUploaded().ToString()},
                         {deviceIDKey, Services::Get<Device>().info.uniqueIdentifier},
                         {uploadBackendVersionName, std::to_string(backendVersion)}};
  if (devices) record[crossDeviceKey] = devices->ToJson();
  return record;
}

}  // namespace

bool PlayFabDataSync::UploadsAreOff() {
  return GlobalsAccessor::DebugGameWillReset() || !GlobalsAccessor::DoUpload() || BaseGame::simulatorEnabled;
}

void PlayFabDataSync::UploadPlayerPrefKeys(bool forceUpload, Action onSuccess, ErrorCallback onFailure) {
  if (UploadsAreOff()) return;
  // Set before a delay or a failure can end the call, so that the request survives as a debt. It
  // is cleared when SendSave sends, or when the cloud's values replace the local ones.
  isUploadOwed = true;

  const double sinceLast =
      lastTimeSavedDateTime ? (QBTime::Now() - *lastTimeSavedDateTime).TotalSeconds() : uploadDelay;
  // 12 seconds after the last attempt the wait is 18. If 40 have passed but an upload is still in
  // flight, 30 - 40 is raised to 1. A delayed request drops its callbacks, and further ones rely
  // on the timer already running.
  if (!forceUpload && (sinceLast < uploadDelay || uploadsInFlight > 0)) {
    if (lateUpload.IsRunning()) return;
    const auto wait = static_cast<float>(std::clamp<double>(uploadDelay - sinceLast, 1, uploadDelay));
    lateUpload = RoutineHelper::StartGlobalRoutine(LerpHelper::CallAfter(wait, [] {
      if (isUploadOwed) UploadPlayerPrefKeys(true);
    }));
    return;
  }

  if (!BeginAttempt(onFailure)) return;
  uploadsOfThisFrame.push_back(
      {{}, [onSuccess](EmptyResult) { CallIfSet(onSuccess); }, std::move(onFailure)});
  // Only the first request of a batch starts the routine; later ones join it and get the same
  // answer.
  if (uploadsOfThisFrame.size() == 1) RoutineHelper::StartGlobalRoutine(UploadAtEndOfFrame());
}

void PlayFabDataSync::UploadWhatIsOwed() {
  if (isUploadOwed && !UploadsAreOff() && BeginAttempt({})) SendSave();
}

bool PlayFabDataSync::BeginAttempt(const ErrorCallback& onFailure) {
  // Also offline: this time is what tells the conflict rule that the device has been played on.
  lateUpload.Stop();
  // An attempt that fails for want of a session starts the delay of 30 seconds too.
  lastTimeSavedDateTime = QBTime::Now();
  GlobalsAccessor::SetLastTimeUploaded(QBTime::Now());
  if (HasBackendSession()) return true;

  const PlayFabError error{PlayFabErrorCode::UserisNotValid,
                           "Tried to upload player prefs, but user is not logged in."};
  Log::Info(error.ErrorMessage);
  CallIfSet(onFailure, error);
  return false;
}

Routine PlayFabDataSync::UploadAtEndOfFrame() {
  co_await EndOfFrame{};  // by then whoever wrote the coins has also written what goes with them
  if (!uploadsOfThisFrame.empty()) SendSave();  // unless leaving the app has sent them already
}

void PlayFabDataSync::SendSave() {
  // Emptied before any callback runs, so that a request made by one begins a batch of its own.
  const auto replies = std::exchange(uploadsOfThisFrame, {});
  const auto fail = [replies](const PlayFabError& error) {
    for (const UploadReply& reply : replies) CallIfSet(reply.onError, error);
  };
  // The debt stays, and Reconcile pays it as soon as the save is settled.
  if (!isReconciled) return fail({PlayFabErrorCode::UnknownError, "The cloud save is not downloaded yet."});

  const auto onSuccess = [replies, account = PlayFabUserData::PlayFabId](const UpdateUserDataResult& result) {
    Log::Info("Updated Playfab Userdata");
    --uploadsInFlight;
    // A version that belongs to the previous account must not be stored for the current one, but
    // the upload counts as finished either way.
    if (account == PlayFabUserData::PlayFabId) {
      Settings::SetInt(PlayerPrefKeysNotSync::LOCAL_SAVEFILE_ID, static_cast<int>(result.DataVersion));
    }
    QBStatistics::UpdateStatistic(StatisticType::BackendVersion, CloudSaveRecord::backendVersion);
    for (const UploadReply& reply : replies) reply.onSuccess({});
  };
  const auto onError = [fail](const PlayFabError& error) {
    Log::Error("Error while uploading data to playfab: " + error.GenerateErrorReport());
    --uploadsInFlight;
    isUploadOwed = true;
    fail(error);
  };
  // Cleared on sending, not on the answer: a change requested while the upload is under way marks
  // the debt again, and a late success must not wipe that out.
  isUploadOwed = false;
  ++uploadsInFlight;
  Backend().UpdateUserData(BuildRecord(deviceIDLoginList), {{}, onSuccess, onError});
}
