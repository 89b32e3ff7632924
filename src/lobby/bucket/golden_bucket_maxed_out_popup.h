#pragma once

#include "foundation/standard_popup.h"

class Button;
class GoldenBucket;
class Text;

/// Sells the golden bucket. It opens by itself when the bucket has filled, and from the lobby at any time.
class GoldenBucketMaxedOutPopup : public StandardPopup {
 public:
  static inline Ref<GoldenBucketMaxedOutPopup> instance;

  Text* coinAmountText = nullptr;
  Text* buyButtonText = nullptr;
  SceneObject* maxBadge = nullptr;
  GoldenBucket* bucket = nullptr;
  SceneObject* maxedSubText = nullptr;
  SceneObject* fillingSubText = nullptr;
  SceneObject* loader = nullptr;
  Button* buyButton = nullptr;

  static void Show();
  void BuyButtonPressed();
  void InfoButtonPressed();
  void Hide() override;

 private:
  void OnActivated() override;
  void OnLateUpdate() override;
  void SetupButton();
};
