#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/player_pref_keys.h"

/// Every synced key with its stored text, unescaped: the text keys, then the floats, the ints and the JSON.
using SaveMap = std::vector<std::pair<std::string, std::string>>;

/// Turns the player's state into the cloud save.
namespace LocalSaveSerializer {

SaveMap SerializeLocalSave();
/// Reads one key a frame, on the routine host.
void SerializeLocalSaveAsync(std::function<void(const SaveMap&)> onFinished);

/// The save as one flat JSON object of texts, in the map's order.
std::string ToJson(const SaveMap& save);

/// The synced keys that carry a mark, in the table's order.
std::vector<PlayerPrefKey> GetMembers(PlayerPrefKind kind);
std::vector<PlayerPrefKey> GetMembers(ConflictResolution resolution);

}  // namespace LocalSaveSerializer
