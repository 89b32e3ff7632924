#pragma once

#include <string>

#include "platform/component.h"

class Text;
class UserAvatar;
struct JackpotWinnerData;

/// One row of the carousel's card of jackpot winners.
class JackpotWinnerEntry : public Component {
 public:
  UserAvatar* avatar = nullptr;
  Text* playerNameText = nullptr;
  Text* playerWinningsText = nullptr;
  Text* timeText = nullptr;

  void Init(const JackpotWinnerData& winnerData);
  void OnAvatarPressed();

 private:
  void OnEnable() override;
  /// The player's own row shows the name and avatar of today, and not those of the win.
  void ShowOwnIdentity() const;
  void ShowIdentity(const std::string& avatarId, const std::string& name) const;

  std::string playfabID;
};
