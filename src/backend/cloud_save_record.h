#pragma once

#include <string>

#include "platform/backend_records.h"

/// The keys of the player's user data that make up the cloud save.
namespace CloudSaveRecord {

inline constexpr const char* appVersion = "AppVersion";
inline constexpr const char* uploadDictEntryName = "SaveData";
inline constexpr const char* lastTimeSavedKey = "LAST_TIME_SAVED";
inline constexpr const char* deviceIDKey = "DeviceId";
inline constexpr const char* uploadBackendVersionName = "Backend_Version";
inline constexpr const char* crossDeviceKey = "DeviceList";

inline constexpr int backendVersion = 1;

/// Empty for a missing key.
inline std::string ValueOf(const GetUserDataResult& download, const char* key) {
  const auto entry = download.Data.find(key);
  return entry == download.Data.end() ? "" : entry->second.Value;
}

}  // namespace CloudSaveRecord
