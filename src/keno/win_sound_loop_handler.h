#pragma once

#include "platform/component.h"

/// The sound of a win's count-up: a loop, and a closing chord.
class WinSoundLoopHandler : public Component {
 public:
  float duration = 0;  ///< Of the loop, in seconds.

  void PlayWinSound();
  void LoopWinSound(float seconds);
  /// Ends the loop without the chord.
  void CancelSound();
  /// Ends the loop early, with the chord.
  void StopWinSound();

 private:
  void OnDisable() override;
  Routine PlaySound();

  RoutineHandle PlaySoundEnumerator;
};
