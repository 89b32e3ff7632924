#pragma once

#include <vector>

#include "platform/scene_object.h"

class LiveKenoDrawnNumber;
class Text;

/// Between draws: the numbers of the last one, and the time left to the next.
class WinningNumbersBreakScreen : public Component {
 public:
  /// The player has come back to the app, so the next numbers are shown at once.
  static inline bool fromOffFocus = false;

  Text* lastWinningNumbersHeader = nullptr;
  std::vector<LiveKenoDrawnNumber*> lastWinningNumbers;  ///< One for each ball.
  Text* nextDrawTimerText = nullptr;
  SceneObject* numberHolder = nullptr;

  /// Numbers that are not cached yet are shown when they come.
  void Init(int drawID);
  void Hide() { Object().SetActive(false); }

 private:
  void OnEnable() override;
  void OnUpdate() override { ShowTimer(); }
  void ShowTimer() const;
  void InitNumbers();
  Routine ShowNumbers(bool animate);

  int shownDrawID = 0;
  std::vector<int> mostRecentWinningNumbers;
  RoutineHandle initNumbers;
};
