/*
 * Serves reads from a map in memory and gathers changes by key beside it. Commit hands the
 * gathered changes to the file in one write, then posts the actions that waited for it. When the
 * write throws, both stay queued for the next attempt.
 */
#include "platform/settings.h"

#include <unordered_map>

#include "platform/frame_clock.h"
#include "platform/log.h"
#include "platform/main_thread.h"

namespace {

constexpr double kRetrySeconds = 1;

// Together with `std::equal_to<>`, this lets the map be searched by a string_view without building
// a string.
struct KeyHash : std::hash<std::string_view> {
  using is_transparent = void;
};

struct Store {
  std::unordered_map<std::string, SettingValue, KeyHash, std::equal_to<>> values;
  SettingsFile::Changes uncommitted;
  std::vector<Action> afterCommit;
  SettingsFile* file = nullptr;
  std::optional<double> retryTime;  // set while commits fail
};

Store store;

template <class T>
const T* Find(std::string_view key) {
  const auto found = store.values.find(key);
  return found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

int Settings::GetInt(std::string_view key, int fallback) {
  const auto* value = Find<int>(key);
  return value ? *value : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
  const auto* value = Find<float>(key);
  return value ? *value : fallback;
}

bool Settings::HasKey(std::string_view key) { return store.values.contains(key); }

void Settings::Set(std::string_view key, SettingValue value) {
  // The type counts too: an int 1 over a float 1 is a change.
  if (const auto old = store.values.find(key); old != store.values.end() && old->second == value) return;
  store.values[std::string(key)] = value;
  store.uncommitted[std::string(key)] = std::move(value);
}

void Settings::DeleteKey(std::string_view key) {
  // The empty value marks a deletion and replaces a pending write of the same key.
  if (store.values.erase(std::string(key)) > 0) store.uncommitted[std::string(key)] = std::nullopt;
}

void Settings::DeleteAll() {
  for (const auto& [key, value] : store.values) store.uncommitted[key] = std::nullopt;
  store.values.clear();
}

void Settings::Open(SettingsFile& file) {
  const std::map<std::string, SettingValue> values = file.ReadAll();
  // Replaces the whole store, so values, changes and actions from before the opening are dropped.
  store = {.values = {values.begin(), values.end()}, .file = &file};
}

void Settings::AfterCommit(Action action) { store.afterCommit.push_back(std::move(action)); }

void Settings::Commit(bool urgent) {
  if (store.uncommitted.empty() && store.afterCommit.empty()) return;
  if (!urgent && store.retryTime && FrameClock::RealTime() < *store.retryTime) return;
  try {
    // Must come before the clearing, since a throw here has to leave the changes in place. Without
    // a file they are simply forgotten, and the actions still run.
    if (store.file && !store.uncommitted.empty()) store.file->Write(store.uncommitted);
    store.uncommitted.clear();
    for (Action& action : std::exchange(store.afterCommit, {})) MainThread::Post({}, std::move(action));
    if (std::exchange(store.retryTime, std::nullopt)) Log::Info("The settings are saved again");
  } catch (const std::exception& error) {
    // Only the first of a row of failures is logged, as retryTime stays set until a commit
    // succeeds.
    if (!store.retryTime)
      Log::Error(std::string("The settings can't be saved; will keep trying: ") + error.what());
    store.retryTime = FrameClock::RealTime() + kRetrySeconds;
  }
}

void Settings::Reset() { store = {}; }
