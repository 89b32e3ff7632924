#pragma once

#include <array>
#include <string>

#include "lobby/shop/shop_item_data.h"
#include "platform/component.h"
#include "platform/picture.h"

class Button;
class Image;
class Text;

/// A card of the shop: a coin pack, or the current live-ops pack.
class ShopModule : public Component {
 public:
  ShopItemType shopItemType = ShopItemType::Coins1;
  Text* oldCoinAmountText = nullptr;
  Text* bonusPercentText = nullptr;
  Text* newCoinAmountText = nullptr;
  Text* priceText = nullptr;
  Image* icon = nullptr;
  Button* buyButton = nullptr;
  Button* backgroundBuyButton = nullptr;
  // The live-ops card's alone.
  Text* timerText = nullptr;
  std::array<PictureRef, 4> liveOpsIconSprites;

  void SetupModule();
  void BuyButtonPressed();

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void ShowLiveOpsPack();
  void ShowCoins(double baseCoins, const std::string& bonus, double finalCoins);

  std::string packText;  // what the live-ops card shows, and so sells
};
