#pragma once

#include "platform/component.h"

/// The lobby's first steps: music, notifications, the tracking prompt and the welcome bonus.
class LobbyInitializer : public Component {
 public:
  static inline bool IsFirstStart = false;
  static inline bool WillReceiveStartingCash = false;
  /// False only until a new player's second visit to the lobby.
  static inline bool userReturnedToLobbyEver = false;

 private:
  void OnEnable() override;
  void OnStart() override;
  static Routine AskForAppTracking();
};
