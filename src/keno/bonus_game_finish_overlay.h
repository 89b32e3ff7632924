#pragma once

#include "platform/component.h"

class Animator;
class Text;

/// Counts up what the free games have won. When it has closed it has that paid, and resumes the auto-play
/// that they interrupted or hands the board back. Its object is built hidden.
class BonusGameFinishOverlay : public Component {
 public:
  static constexpr const char* kOutState = "BonusGameOutAnim";

  static inline Event<bool> OnSetBonusGamePanels;
  static inline Event<bool> OnToggleTextUIs;
  static inline Event<> OnShowButtonsBonusGame;
  static inline Event<> OnPrepareUIBeforeAnim;
  static inline Event<int> OnStartAutoGames;
  static inline Event<> OnStopWinTicking;
  static inline Event<> OnSetButtonsAfterTicking;
  static inline Event<> OnEnableUIButtons;
  static inline Event<> OnAutoPlayTillBonusFinished;

  /// Its default state is the entrance, which undoes `kOutState`. That must end by calling
  /// `OutAnimationFinished`, since the player is paid only then.
  Animator* anim = nullptr;
  Text* creditsWon = nullptr;
  SceneObject* congrats = nullptr;  ///< Shown unless the total is 0.

  void Show(double credits, Action onAfterDelay);
  void Hide();
  void OutAnimationFinished();

 private:
  Routine CloseAfterDelay();
  /// `wasAutoMode`: auto-play ran when the free games were paid.
  void HandBoardBack(bool wasAutoMode);

  Action AfterDelayAction;
};
