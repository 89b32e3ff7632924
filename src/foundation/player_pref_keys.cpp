#include "foundation/player_pref_keys.h"

#include <vector>

namespace PlayerPrefKeys {
namespace {

// Made on first use, since the keys enter it before `main`.
std::vector<PlayerPrefKey>& Table() {
  static std::vector<PlayerPrefKey> table;
  return table;
}

}  // namespace

std::span<const PlayerPrefKey> All() { return Table(); }

PlayerPrefKey Synced(PlayerPrefKey key) { return Table().emplace_back(key); }

}  // namespace PlayerPrefKeys
