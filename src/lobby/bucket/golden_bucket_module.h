#pragma once

#include "platform/component.h"

class Button;
class GoldenBucket;
class Text;

/// The golden bucket's card in the shop.
class GoldenBucketModule : public Component {
 public:
  SceneObject* maxBadge = nullptr;
  GoldenBucket* bucket = nullptr;
  Text* coinsText = nullptr;
  Text* priceText = nullptr;
  SceneObject* button = nullptr;  ///< Holds `buyButton`; hidden while nothing can be bought.
  Button* buyButton = nullptr;
  Button* backgroundBuyButton = nullptr;

  void SetupModule();
  void UpdateUI();
  void ItemButtonPressed();
  void InfoButtonPressed();

 private:
  void OnEnable() override;
  void SetInteractable(bool value);
};
