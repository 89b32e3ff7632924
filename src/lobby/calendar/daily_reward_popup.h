#pragma once

#include <vector>

#include "foundation/standard_popup.h"

class Text;

/// One day's tile.
class DailyRewardModule : public Component {
 public:
  SceneObject* baseState = nullptr;
  SceneObject* claimedState = nullptr;
  std::vector<Text*> dayTexts;
  std::vector<Text*> coinTexts;

  void Init(int day) const;
  /// Whether it is an ordinary day, without a bigger reward.
  static bool doDay(int day);
};

/// The login calendar: one claim a day, through a cycle of 30. The game offers the daily wheel in its place,
/// so only the scene "Calendar" shows it.
class DailyRewardPopup : public StandardPopup {
 public:
  static inline Ref<DailyRewardPopup> instance;
  static inline Event<> OnRemoteActivateGrabEvents;

  std::vector<DailyRewardModule*> modules;  ///< By day; each lies in the row of its week.
  SceneObject* contentPanel = nullptr;      ///< The scrolling parent of the rows.
  SceneObject* claimContent = nullptr;
  // The claim panel's tile for each size of reward.
  SceneObject* smallModule = nullptr;
  SceneObject* mediumModule = nullptr;
  SceneObject* largeModule = nullptr;
  std::vector<DailyRewardModule*> claimModules;

  static void Show();
  static bool CanClaimLogin();
  void ClaimPressed();
  void OnCloseButtonPressed() override;

 private:
  void OnLateUpdate() override;
  void Init();
  void ShowClaimPanel() const;

  int currentDay = 1;
  float closeViaEscapeTimer = 0;
};
