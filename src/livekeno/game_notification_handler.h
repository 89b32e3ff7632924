#pragma once

#include "platform/component.h"

class Text;

/// A Live Keno banner in the video game. Its animation plays when it is switched on.
class GameNotification : public Component {
 public:
  void Show();
  void OnAnimationFinished();
  void OnButtonPressed();
};

/// Tells a player of the video game when the draw that they have tickets in starts, and what it won them.
class GameNotificationHandler : public Component {
 public:
  /// A banner leads to the live scene only between rounds.
  static inline bool canClickNotifications = false;

  GameNotification* notificationRoundStart = nullptr;
  GameNotification* notificationLiveKenoWon = nullptr;
  Text* liveKenoWonText = nullptr;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  static void EnableButtons() { canClickNotifications = true; }
  static void DisableButtons() { canClickNotifications = false; }
  void OnDrawResultReceived();
  void ShowNotificationRoundStart() const { notificationRoundStart->Show(); }
  void ShowNotificationLiveKenoWon(double cashWon) const;

  bool hasActiveTickets = false;  // in `playedDrawID`, whose result is still to be checked
  int playedDrawID = 0;
};
