#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
  std::string id;  ///< The game's own.
  std::string storeSpecificId;
  ProductType type = ProductType::Consumable;
};

struct StoreProduct {
  ProductDefinition definition;
  bool availableToPurchase = false;
  std::string title;
  std::string description;
  std::string priceText;
  double price = 0;
  std::string currency;  ///< The ISO code.
  bool hasReceipt = false;
};

/// A paid purchase.
struct StoreTransaction {
  std::string id;  ///< Unique, and without blanks.
  ProductDefinition product;
};

enum class StoreInitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown, Unknown };

/// What a store reports, always in a later frame than the call that it answers.
class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(StoreInitializationFailure reason, const std::string& message) = 0;
  /// The transaction comes again after every start, until it is completed.
  virtual void ProcessPurchase(const StoreTransaction& transaction) = 0;
  /// `reason` is a name such as "UserCancelled".
  virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
};

/// The device's app store. A service.
class Store {
 public:
  virtual ~Store() = default;

  /// `storeName` says whose the store-specific ids are. The listener must outlive the last frame.
  virtual void Initialize(StoreListener& listener, std::string_view storeName,
                          std::vector<ProductDefinition> products) = 0;
  /// In the order in which they were registered.
  virtual const std::vector<StoreProduct>& Products() const = 0;

  virtual void InitiatePurchase(const std::string& productId, const std::string& developerPayload) = 0;
  /// Tells the store that the player has the goods for good.
  virtual void CompleteTransaction(const std::string& transactionId) = 0;
  /// Delivers what the player owns once more, and then answers whether that worked.
  virtual void RestoreTransactions(std::function<void(bool)> onDone) = 0;
};

/// Where a simulated store asks the player. A service; the scenes implement it.
class StoreDialog {
 public:
  virtual ~StoreDialog() = default;

  /// Answers once, with whether the player confirmed.
  virtual void Ask(const StoreProduct& product, std::function<void(bool)> onAnswer) = 0;
};
