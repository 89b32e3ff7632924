#pragma once

#include "platform/component.h"

class Text;
class UserAvatar;

/// The lobby's name plate: shows the player's name and avatar, and opens the profile.
class LobbyPlayerInfo : public Component {
 public:
  UserAvatar* userAvatar = nullptr;
  Text* userName = nullptr;

  void OnPlayerInfoPressed();

 private:
  void OnEnable() override;
  void OnStart() override;
  void ShowName() const;
  void ShowAvatar() const;
};
