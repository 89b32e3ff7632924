#pragma once

#include "platform/scene_manager.h"
#include "platform/screen.h"

/// A settings button that only a tablet shows, and only in a scene of several boards.
class IPadSettingsButton : public Component {
 private:
  void OnCreate() override {
    const bool isTablet = Screen::Size().x / Screen::Size().y <= 1.7f;
    Object().SetActive(isTablet && SceneManager::ActiveSceneName().find("game_multi") != std::string::npos);
  }
};
