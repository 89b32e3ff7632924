/*
 * Sets out what the purchase manager needs from a store: deliver the products, buy one of them
 * and, through a separate interface, restore earlier purchases. Results come back through
 * callbacks and not as return values, so a caller must be ready for an answer in a later frame.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/framework/configurations.h"

namespace MobileGameFramework::Purchase {

/// A product as the store delivered it.
struct PurchaseProduct {
  std::string id;
  std::string title;
  std::string description;
  std::string currency;
  std::string price;  ///< The text for a buy button.
  double priceDecimal = 0;
  ProductType productType = ProductType::Consumable;
  // Filled from the store's receipt; PurchaseManager::UnlockProduct also sets it for a
  // non-consumable.
  bool isPurchased = false;
};

using ProductsCallback = std::function<void(std::vector<PurchaseProduct>)>;
using FailureCallback = std::function<void(const std::string& error)>;

class IPurchaseHandler {
 public:
  virtual ~IPurchaseHandler() = default;

  virtual void Init(const PurchaseConfiguration& purchasingConfiguration, ProductsCallback successfulCallback,
                    FailureCallback failureCallback) = 0;
  virtual void BuyProduct(const std::string& productID, Action callback, FailureCallback failureCallback) = 0;
};

class IPurchaseHandlerAppleExtension {
 public:
  virtual ~IPurchaseHandlerAppleExtension() = default;

  virtual void RestorePurchase(ProductsCallback callback, FailureCallback failureCallback) = 0;
};

}  // namespace MobileGameFramework::Purchase
