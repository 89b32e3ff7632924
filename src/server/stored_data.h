#pragma once

#include "server/call.h"

/// Texts by key: each player's user data and read-only data, and the title data that all players share.
namespace server {

/// Writes each member of `changes`, a text or null to delete the key. Returns the new data version.
int64_t WriteUserData(Database& db, const std::string& player, const Json& changes);

void WriteTitleData(Database& db, const std::string& key, const std::string& value);
/// Adds the keys that the game can't start without, where they are missing.
void SeedTitleData(Database& db);

/// The minor, major and grand jackpot's minimum; the default where the title data has no usable one.
std::array<double, 3> JackpotMinimums(Database& db);

JsonText GetUserData(const Call& call);
JsonText UpdateUserData(const Call& call);
JsonText GetUserReadOnlyData(const Call& call);
JsonText GetTitleData(const Call& call);

}  // namespace server
