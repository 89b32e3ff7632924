/*
 * Declares the popup whose close button is also its claim button, with separate events for the
 * closing and the finished payout.
 */
#pragma once

#include <vector>

#include "foundation/standard_popup.h"
#include "lobby/offers/coin_icon_id_selector.h"

class Image;
class StampWithCoinLabel;
class Text;

/// Pays a full stamp card the average of its stamps.
class UIStampRewardPopup : public StandardPopup {
 public:
  static inline Ref<UIStampRewardPopup> instance;
  // Raised once the coin overlay that follows the payout has closed.
  static inline Event<> OnStampRewardClaimed;
  // Raised by the close button, paid or not.
  static inline Event<> OnClosed;

  std::vector<StampWithCoinLabel*> stamps;
  Text* coinsText = nullptr;
  Image* iconImage = nullptr;
  CoinIconIdSelector::Icons coinIcons;

  static void Show() { instance->ShowReward(); }
  /// Claims the reward.
  void CloseButtonPressed();
  void SetDynamicIcon();

 private:
  void ShowReward();
  static void OnCloseGotCoinsPopup();
};
