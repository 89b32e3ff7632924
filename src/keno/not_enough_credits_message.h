#pragma once

#include "keno/message_banner.h"

class Text;

/// Says that the stake is more than the player has.
class NotEnoughCreditsMessage : public MessageBanner {
 public:
  static inline Ref<NotEnoughCreditsMessage> instance;

  Text* infoText = nullptr;  ///< One line of up to about 80 characters.

  static void Show() { ShowAutoStop(0); }
  /// Names the rounds that an auto-play has played, and stays until the player acts.
  static void ShowAutoStop(int playedGames);

 private:
  void OnEnable() override;
  static void TrackNotEnoughCredits();
};
