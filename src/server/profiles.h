#pragma once

#include "server/call.h"

/// The account itself: its profile, its ban and its deletion.
namespace server {

struct Player {
  std::string id;
  std::string entityId;
  std::string displayName;
  std::string avatar;
  std::string country;
  Time created;
  Time lastLogin;
  bool banned = false;
  bool deleted = false;
};

/// Throws AccountNotFound for an unknown id.
Player LoadPlayer(Database& db, const std::string& id);
void SetBanned(Database& db, const std::string& id, bool banned);

Json AccountInfo(Database& db, const Player& player);
/// Holds what only the player may see.
Json OwnProfile(Database& db, const Player& player);

JsonText GetAccountInfo(const Call& call);
JsonText GetPlayerProfile(const Call& call);
JsonText UpdateUserTitleDisplayName(const Call& call);
JsonText UpdateAvatarUrl(const Call& call);
JsonText AndroidDevicePushNotificationRegistration(const Call& call);

JsonText GetPlayerData(const Call& call);
JsonText CheckUserStats(const Call& call);
/// Erases what the account holds. The caller's session stays, good for nothing but unlinking.
JsonText SetDeleteAccountFlag(const Call& call);

}  // namespace server
