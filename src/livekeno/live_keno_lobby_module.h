#pragma once

#include <vector>

#include "platform/scene_object.h"

class Text;

/// The Live Keno tile of the lobby: where the draw stands, the jackpots, today's winners, and whether the
/// player has tickets or winnings.
class LiveKenoLobbyModule : public Component {
 public:
  SceneObject* drawInProgressHolder = nullptr;
  SceneObject* nextDrawHolder = nullptr;
  Text* nextDrawTimerText = nullptr;
  Template winnerEntryTemplate;  ///< Its top object has a `WinnerEntryModule`.
  SceneObject* winnerEntriesHolder = nullptr;
  SceneObject* leaderboardSpinner = nullptr;
  SceneObject* noWinnersText = nullptr;
  std::vector<SceneObject*> jackpotContent;
  SceneObject* jackpotSpinner = nullptr;
  std::vector<SceneObject*> onlineContent;
  std::vector<SceneObject*> offlineContent;
  SceneObject* ticketsEnteredIcon = nullptr;
  SceneObject* winnerIcon = nullptr;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  void SetupConnectionState();
  void SetupJackpot() const;
  void SetupLeaderboard(bool hasData);
  void FetchWinnersOnce();
  void ClearWinners() const;
  void ShowTodaysWinners(bool gotWinners);
  void RefreshDrawTimerCount();
  void RefreshFace(int seconds);
  void RefreshIcons(int seconds, int nextDrawID) const;

  bool doRefreshTimer = false;
  bool hasFetchedWinners = false;  // in this break
};
