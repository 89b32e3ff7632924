#pragma once

#include "platform/backend_records.h"

/// What a download does: take the cloud's save, ask the player, or keep the device's.
enum class ConflictResult { UseCloud, Conflict, Ignore };

namespace PlayFabConflictDetection {

/// Decides by the two data versions, by who wrote the cloud's save, and by the two save times.
ConflictResult CheckForConflict(const GetUserDataResult& download);

bool WasSavedByThisDevice(const GetUserDataResult& download);

}  // namespace PlayFabConflictDetection
