#pragma once

#include <span>
#include <string>

#include "livekeno/live_keno_records.h"
#include "platform/scene_object.h"

class Text;

/// The list of winners beside the stage: of the day, of the last draw, or as of the ball just drawn.
class WinnersOverlay : public Component {
 public:
  Text* currentHeaderDescription = nullptr;
  Template winnerEntryTemplate;  ///< Its top object has a `WinnerEntryModule`.
  SceneObject* contentHolder = nullptr;

  void ShowTodaysWinners();
  /// Those of the last draw. When it had none, the list stays.
  void ShowCurrentWinners();
  /// An empty list, for a show that begins.
  void ShowLiveWinners();
  /// Those as of a draw's ball, counted from 0. When it had none, the list stays.
  void SetCurrentWinnersState(int drawID, int drawIndex);
  void ClearWinners();

 private:
  void Fill(std::string heading, std::span<const LiveKenoWinnerData> winners);

  bool firstSetupDone = false;
};
