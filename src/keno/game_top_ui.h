#pragma once

#include "platform/component.h"

class Button;

/// The menu, settings and home buttons of both game scenes. They rest while a round runs.
class GameTopUI : public Component {
 public:
  static inline Event<> OnInputGiven;
  static inline Event<> OnMessageHide;

  static inline bool buttonsEnabled = false;

  Button* settingsButton = nullptr;
  Button* menuButton = nullptr;
  Button* homeButton = nullptr;       ///< The scene binds what it does.
  SceneObject* menuBubble = nullptr;  ///< Marks the menu button while a free gift waits.
  bool isLiveKeno = false;

  void OnMenuPressed();
  void OnSettingsPressed();

 private:
  void OnEnable() override;
  /// Why the menus stay shut; nothing when they may open.
  const char* BusyReason() const;
  void EnableButtons() { SetButtonsEnabled(true); }
  void DisableButtons() { SetButtonsEnabled(false); }
  void SetButtonsEnabled(bool value);
  void SetBubble();
};
