#pragma once

#include "livekeno/live_keno_records.h"
#include "platform/scene_object.h"

class Text;
class UserAvatar;

/// A banner that announces another player's jackpot.
class JackpotWinnerOverlay : public Component {
 public:
  static inline Ref<JackpotWinnerOverlay> instance;

  UserAvatar* userAvatar = nullptr;
  Text* jackpotMessageText = nullptr;

  /// Does nothing for the player's own win, or in a scene without the banner.
  static void Show(const JackpotWinnerData& winnerData);
  void OnAnimationFinished() { Object().SetActive(false); }

 private:
  void InternalShow(const JackpotWinnerData& winnerData);
  void Init(const JackpotWinnerData& winnerData);
};
