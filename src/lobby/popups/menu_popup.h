#pragma once

#include "lobby/popups/sliding_popup.h"

/// The side menu: leads to the rules, the daily wheel, the shop and back to the lobby.
class MenuPopup : public SlidingPopup {
 public:
  static inline Ref<MenuPopup> instance;
  static inline Event<> OnInteruptBlinking;
  static inline Event<> OnSetMenuBubble;
  static inline Event<> OnMessageHide;

  SceneObject* rulesButton = nullptr;
  SceneObject* dailyBonusButton = nullptr;
  SceneObject* getMoreCoinsButton = nullptr;
  SceneObject* backHomeButton = nullptr;
  SceneObject* freeGiftBubble = nullptr;

  static void Show();
  void Hide() override;

  void OnModeRulesPressed();
  void OnDailyBonusPressed();
  void OnGetMoreCoinsPressed();
  void OnBackHomePressed();
  void OnLogoPressed() { OnBackHomePressed(); }

 private:
  void ShowEntries() const;
};
