/*
 * Chooses between the cloud's save and the device's and stores nothing itself. The data versions
 * are compared first, then the device that wrote the cloud's save. The save times count only when
 * a device that already has a version meets a higher one written elsewhere. CompareTimes sets the
 * cloud's time against that of the device's last upload attempt, offline ones included, so a
 * device played on without a connection still counts as ahead.
 */
#include "backend/playfab_conflict_detection.h"

#include <fmt/format.h>

#include "backend/cloud_save_record.h"
#include "foundation/globals_accessor.h"
#include "foundation/player_pref_keys.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace PlayFabConflictDetection {
namespace {

using enum ConflictResult;

/// A local save that is newer than the cloud's by up to this many seconds wins without a question.
constexpr double kTolerance = 61;

ConflictResult Logged(ConflictResult result, std::string_view reason) {
  Log::Info(fmt::format("ConflictDetection - {}", reason));
  return result;
}

ConflictResult CompareTimes(const GetUserDataResult& download) {
  const auto cloudTime =
      DateTime::TryParse(CloudSaveRecord::ValueOf(download, CloudSaveRecord::lastTimeSavedKey));
  if (!cloudTime) return Ignore;
  // Positive when the cloud's save is the later one. A cloud time of 12:00:00 gives -61 against a
  // local 12:01:01, which is still Ignore, and -62 against 12:01:02, which is Conflict.
  const double cloudLead = (*cloudTime - GlobalsAccessor::LastTimeUploaded()).TotalSeconds();
  if (cloudLead >= 0) return Logged(UseCloud, fmt::format("UseCloud. Time: {}", cloudLead));
  if (cloudLead >= -kTolerance) return Logged(Ignore, fmt::format("Ignore. Time: {}", cloudLead));
  Log::Info(fmt::format(
      "Conflict: local save is at least 61 seconds ahead of the save on the playfab server: {}", cloudLead));
  return Logged(Conflict, fmt::format("Conflict. Time: {}", cloudLead));
}

}  // namespace

ConflictResult CheckForConflict(const GetUserDataResult& download) {
  const std::int64_t local = Settings::GetInt(PlayerPrefKeysNotSync::LOCAL_SAVEFILE_ID);
  const std::int64_t cloud = download.DataVersion;
  if (cloud == local) return Logged(Ignore, "Ignore");
  // The cloud's version is not 0 here, since two equal versions have returned above.
  if (local == 0) return Logged(UseCloud, "UseCloud");
  if (WasSavedByThisDevice(download)) {
    Log::Info("PlayFab Same Device");
    return Logged(Ignore, "Ignore. Same Device");
  }
  return cloud < local ? Ignore : CompareTimes(download);
}

bool WasSavedByThisDevice(const GetUserDataResult& download) {
  return CloudSaveRecord::ValueOf(download, CloudSaveRecord::deviceIDKey) ==
         Services::Get<Device>().info.uniqueIdentifier;
}

}  // namespace PlayFabConflictDetection
