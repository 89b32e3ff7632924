#pragma once

#include <string>

#include "lobby/shop/shop_item_data.h"
#include "platform/component.h"

/// The one place that starts store purchases and credits them. A purchase is paid by its product, whichever
/// view is open by then, and also when it arrives after a restart. Each scene with a reward overlay has one.
class PurchaseFlow : public Component {
 public:
  /// The offer popup pays whole coins, a moment later; the shop pays at once, to the fraction.
  enum class Seller { Shop, SpecialOffer };

  /// A purchase has failed or has been credited, so nothing needs to wait for it any more.
  static inline Event<> OnEnded;
  static inline Event<ShopItemType> OnCredited;

  static bool IsStoreReady();
  static bool CanBuy();

  static void Buy(const std::string& productId);
  /// Buys a live-ops pack on the terms of that text, even if another offer replaces it meanwhile.
  static void BuyPack(const std::string& packText, Seller soldBy);

 private:
  void OnEnable() override;
  void OnUpdate() override;
  Routine CreditOldest();
  static void RewardPurchase(const std::string& productId);
  static void RewardPack(const std::string& productId);

  static inline Seller seller = Seller::Shop;
  RoutineHandle crediting;
};
