#pragma once

#include "platform/component.h"

class Text;

/// The hint between the halves of the board. Left alone, it starts to blink, and the start button with it.
/// Its own object stays active.
class CenterGame : public Component {
 public:
  static constexpr float initialWaitingTime = 5;
  static constexpr float infoTextFlickerCycleShow = 1;
  static constexpr float infoTextFlickerCycleHide = 0.4f;

  static inline Event<bool> OnFlickerStartButton;

  SceneObject* infoTextObject = nullptr;  ///< Hidden during a round.
  Text* infoText = nullptr;               ///< Inside it, on an object of its own, which is what blinks.
  /// Built hidden. Shows the scarab modes' multiplier during their free games, in the font
  /// "Avenir Next Condensed Win 10 Resource" (see `RichText::DefineFont`).
  SceneObject* bonusGameInfoTextObject = nullptr;
  Text* bonusGameInfoText = nullptr;

  void ShowInfoText();
  void HideInfoText();
  void ShowBonusGameInfoText();
  void HideBonusGameInfoText();

  void FlickerInfoText(bool newState);
  /// Holds the hint lit while something else has the player's attention.
  void BlockFlickering();
  /// Shows the hint anew, and waits again before it blinks.
  void InteruptFlickering();
  void InitializeFlickering();
  void DisableAllFlickering();
  void ResetTimersAndCounters();

 private:
  void OnEnable() override;
  void OnUpdate() override;

  bool doInitialWaitTime = false;
  float enableCounter = 0;
  bool doFlickerInfoText = false;
  float infoTextFlickerCounter = 0;
  bool infoTextFlickerState = true;
  bool breakFlickering = false;
};
