#pragma once

#include <vector>

#include "platform/component.h"

class Button;
class Text;

/// The controls of a round. A press only raises an event; which buttons show and act follows the round.
class GameBottomUI : public Component {
 public:
  /// Seconds of holding that open the auto-play menu, and that repeat a quick pick.
  static constexpr float holdThreshold = 0.5f;
  static constexpr float quickPickRepeatCycle = 0.5f;

  static inline Event<> OnQuickPickEvent;
  static inline Event<> OnQuickPickHoldDown;
  static inline Event<> OnEraseButtonPressed;
  static inline Event<> OnMarksUpdated;
  static inline Event<> OnBet1;
  static inline Event<> OnCurrentBetValue;
  static inline Event<> OnBetMax;
  static inline Event<> OnStartGameAfterStartPressed;
  static inline Event<int> OnStartAutoGamesPressed;
  static inline Event<> OnStartAutoGamesTillBonusGamePressed;
  static inline Event<> OnClearAutoGameBuffer;
  static inline Event<> OnStopWinTicking;
  static inline Event<> OnSkipWinTicking;
  static inline Event<> OnStopAutoNoTicking;
  static inline Event<> OnStopAutoWithTicking;
  static inline Event<> OnInputGiven;
  static inline Event<> OnInteruptBlinking;
  static inline Event<bool> OnManualFlickerOverride;
  static inline Event<> OnMessageHide;

  /// The player has stopped an auto-play, which has not wrapped up yet.
  static inline bool pressedStop = false;

  // Each button's own object is shown and hidden. All but the bet value give way to the free-game panels.
  Button* quickPickButton = nullptr;
  Button* eraseButton = nullptr;
  Button* bet1Button = nullptr;
  Button* betValueButton = nullptr;
  Button* betMaxButton = nullptr;
  Button* shopButton = nullptr;
  Button* startButton = nullptr;  ///< Its object's opacity blinks with the hint.
  /// These two take the start button's place, and are built hidden.
  Button* stopAutoButton = nullptr;
  Button* skipWinTickingButton = nullptr;
  Text* stopButtonTopText = nullptr;
  Text* stopButtonBottomText = nullptr;

  std::vector<SceneObject*> bonusGameUIs;  ///< Shown during free games; they hold the three texts below.
  Text* bonusGameWins = nullptr;
  Text* bonusGamesCompleted = nullptr;
  Text* bonusGamesRemaining = nullptr;

  SceneObject* autoMenuButtonHolder = nullptr;  ///< The auto-play menu, built hidden. It shows one of:
  SceneObject* autoMenuBonus = nullptr;         ///< the choices of a mode with free games,
  SceneObject* autoMenuBase = nullptr;          ///< those of any other.

  // For the buttons' `onClick`.
  void OnQuickPickButtonPressed();
  void OnErasePressed();
  void OnBet1Pressed();
  void OnCurrentBetValuePressed();
  void OnBetMaxPressed();
  void OnPlusPressed();
  void OnStartPressed();
  void OnStopAutoPressed();
  void OnSkipWinTickingPressed();
  void OnPickAutoModePressed(int rounds);
  void OnPickAutoModeUntilBonusGamePressed();
  void OnReturnFromAutoModeMenuPressed() { CloseAutoMenu(); }

  // For `onDown` and `onUp` of a `PointerTrigger` beside the quick-pick and the start button.
  void OnHoldQuickPickButton();
  void OnReleaseQuickPickButton() { quickPickCounter = false; }
  void OnHoldStartButton();
  void OnReleaseStartButton() { startCounter = false; }

 private:
  void OnEnable() override;
  void OnUpdate() override;
  bool IsHoldingStartButton() const { return holdCounter > holdThreshold; }
  void RepeatQuickPick();
  void OpenAutoMenu();
  void SetupAutoMenu();
  void CloseAutoMenu();
  void EndCountUps();

  void DisableButtons();
  void EnableButtons();
  void SetControlsInteractable(bool interactable);
  void HideButtonsBonusGame();
  void ShowButtonsBonusGame();
  void ShowPaidControls(bool shown);
  void SetButtonsBeforeTicking();
  void SetButtonsAfterTicking();
  void SetStartButtonFlickerState(bool lit);
  void UpdateAutoGamesRemainingButton(int remaining);
  void FinishingAutoRound();
  void SetBonusGamePanels(bool shown);
  void SetNewBonusGameWins(double credits);
  void RefreshBonusGameTexts();

  bool startCounter = false;
  float holdCounter = 0;
  bool quickPickCounter = false;
  float quickPickHoldCounter = 0;
  bool wasHoldingQuickPick = false;  // the tap that ends such a hold picks no further time
};
