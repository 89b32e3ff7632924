#pragma once

#include "keno/debug/debug_popup.h"

class Chooser;
class Text;

/// Switches and shortcuts for trying the game out. It is locked: only `InternalShow` opens it.
class DebugMenu : public DebugPopup {
 public:
  static inline Event<> OnStartBonusGamesButtonPressed;
  static inline Ref<DebugMenu> instance;

  /// Rounds take their numbers from `DebugGameRolls`, and their eggs or devils from `DebugSpecialRolls`.
  static inline bool DebugGameRoll = false;
  static inline bool Debug3SpecialRolls = false;
  static inline bool ShowLiveKenoButtons = true;

  // The labels that show a state.
  Text* gameRollText = nullptr;
  Text* specialRollsText = nullptr;
  Text* loginRewardText = nullptr;
  Text* adsRemovedText = nullptr;
  Text* liveKenoButtonsText = nullptr;
  Text* twoStampEventText = nullptr;
  SceneObject* specialRollsRow = nullptr;  ///< Shown only in the modes with eggs or devils.
  Chooser* purchaseSegmentChooser = nullptr;

  static void Show() {}

  /// For every button: its sound, one of the effects below, and the labels anew.
  void Press(void (DebugMenu::*effect)());
  void ToggleGameRoll() { DebugGameRoll = !DebugGameRoll; }
  void ToggleSpecialRolls();
  void StartBonusGames() { OnStartBonusGamesButtonPressed.Invoke(); }
  void ResetLastLoginReward();
  void AddLoginRewardDay();
  void ResetFreeGiftTime();
  void ToggleAdsRemoved();
  void ToggleLiveKenoButtons() { ShowLiveKenoButtons = !ShowLiveKenoButtons; }
  void ShowNewDailyBonus();
  void ShowMissedDailyBonus();
  void ResetRatePrompt();
  void ResetArrangedWin();
  void ShowWelcomePopup();
  void ToggleTwoStampEvent();
  void ResetStamps();

 private:
  void OnActivated() override;
  void OnLateUpdate() override;
  void Refresh() override;
};
