#pragma once

#include "livekeno/live_keno_records.h"
#include "platform/component.h"

class Text;
class UserAvatar;

/// One row of a list of winners. The player's own row shows their present name and avatar.
class WinnerEntryModule : public Component {
 public:
  Text* placementText = nullptr;
  UserAvatar* avatar = nullptr;
  Text* playerNameText = nullptr;
  Text* playerWinningsText = nullptr;
  Text* hitsText = nullptr;
  SceneObject* highlighter = nullptr;  ///< Behind every second row.

  /// `index` is the place, from 0.
  void Init(const LiveKenoWinnerData& winner, int index);
  void OnAvatarPressed();

 private:
  void ShowOwnAvatar();
  void ShowOwnName();

  LiveKenoWinnerData winnerData;
};
