#pragma once

#include <functional>
#include <string>

#include "platform/date_time.h"
#include "platform/event.h"

/// What anybody may know of a player.
struct BasePlayerData {
  std::string displayName;
  std::string avatarID;
  DateTime firstLogin;  ///< In UTC; the minimum when unknown.
  std::string countryCode;
  std::string facebookID;
  double biggestWin = 0;
  int gamesPlayed = 0;
  int megaJackpotsWon = 0;

  TimeSpan timespanSinceCreated() const;
};

namespace OtherPlayerData {

/// Asks the backend. An answer that does not parse is an error; neither callback outlives `owner`.
void GetPlayerData(Owner owner, const std::string& playfabID,
                   std::function<void(const BasePlayerData&)> onSuccess, Action onError);

}  // namespace OtherPlayerData
