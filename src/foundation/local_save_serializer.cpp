/*
 * Collects the synced keys from the key table, reads each one as text and packs the result as
 * JSON. The immediate and the spread-out save share the same key order and the same reader, so
 * they differ in timing alone.
 */
#include "foundation/local_save_serializer.h"

#include <algorithm>
#include <iterator>

#include <nlohmann/json.hpp>

#include "foundation/number_format.h"
#include "foundation/qb_player_prefs.h"
#include "foundation/routine_helper.h"

namespace LocalSaveSerializer {
namespace {

using enum PlayerPrefKind;
using Quillbrook::Utils::QBPlayerPrefs;

// The member pointer lets one filter serve both the kind and the conflict resolution.
template <class Mark>
std::vector<PlayerPrefKey> KeysWith(Mark PlayerPrefKey::*field, Mark mark) {
  std::vector<PlayerPrefKey> keys;
  std::ranges::copy_if(PlayerPrefKeys::All(), std::back_inserter(keys),
                       [&](const PlayerPrefKey& key) { return key.*field == mark; });
  return keys;
}

// This list sets the order of the save, and a kind missing from it would not be saved.
std::vector<PlayerPrefKey> KeysInSaveOrder() {
  std::vector<PlayerPrefKey> keys;
  for (const PlayerPrefKind kind : {String, Float, Int, Json}) {
    std::ranges::copy(GetMembers(kind), std::back_inserter(keys));
  }
  return keys;
}

// Numbers are read with the getter of their kind and then formatted; text and JSON keys are taken
// as they are.
std::string StoredText(const PlayerPrefKey& key) {
  switch (key.kind) {
    case Int: return NumberFormat::General(QBPlayerPrefs::GetInt(key));
    case Float: return NumberFormat::General(QBPlayerPrefs::GetFloat(key));
    default: return QBPlayerPrefs::GetString(key);
  }
}

// The keys are read on different frames, so a value changed midway is saved as it stood when its
// turn came. The map belongs to the routine: `onFinished` must copy what it wants to keep.
Routine SerializeOverFrames(std::function<void(const SaveMap&)> onFinished) {
  SaveMap save;
  for (const PlayerPrefKey& key : KeysInSaveOrder()) {
    save.emplace_back(key.name, StoredText(key));
    co_await NextFrame{};
  }
  onFinished(save);
}

}  // namespace

SaveMap SerializeLocalSave() {
  SaveMap save;
  for (const PlayerPrefKey& key : KeysInSaveOrder()) save.emplace_back(key.name, StoredText(key));
  return save;
}

void SerializeLocalSaveAsync(std::function<void(const SaveMap&)> onFinished) {
  RoutineHelper::StartGlobalRoutine(SerializeOverFrames(std::move(onFinished)));
}

std::string ToJson(const SaveMap& save) {
  auto object = nlohmann::ordered_json::object();
  for (const auto& [key, text] : save) object[key] = text;
  // Written compactly. Bytes that are not valid UTF-8 become replacement characters, where the
  // default handler would throw and lose the save.
  return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::vector<PlayerPrefKey> GetMembers(PlayerPrefKind kind) { return KeysWith(&PlayerPrefKey::kind, kind); }

std::vector<PlayerPrefKey> GetMembers(ConflictResolution resolution) {
  return KeysWith(&PlayerPrefKey::conflictResolution, resolution);
}

}  // namespace LocalSaveSerializer
