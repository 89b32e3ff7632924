#pragma once

#include <cstdint>

#include "lobby/offers/coin_icon_id_selector.h"
#include "platform/component.h"

class Image;
class Text;

/// Offers a gift of coins that the server has sent.
class CoinGiftPopup : public Component {
 public:
  static inline Event<> OnClosed;

  Text* coinsText = nullptr;
  Image* coinIcon = nullptr;
  CoinIconIdSelector::Icons coinIcons;

  /// Does nothing while it shows a gift.
  void Show(std::int64_t coins);
  void OnClaimButtonPressed();

 private:
  double coinAmount = 0;
};
