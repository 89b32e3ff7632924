/*
 * Declares one handler that holds the whole purchase flow and three small classes that adapt it to
 * Google Play, Amazon and Apple. The shared Init calls StoreName and Define of the concrete class
 * to register the products, and the store then answers through the privately inherited listener.
 * The product ids are kept here too, since purchase tracking uses the same constants as keys.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/store.h"
#include "services/purchase/purchase_handler.h"

namespace MobileGameFramework::Purchase {

/// Talks to the device's store. The stores differ only in how the products are registered.
class PurchaseHandlerStore : public IPurchaseHandler, private StoreListener {
 public:
  // These ids are the game's own and the same on every store. Define pairs each configured product
  // with the id that the particular store knows it by.
  static constexpr std::string_view CoinsPack1 = "coins1";
  static constexpr std::string_view CoinsPack2 = "coins2";
  static constexpr std::string_view CoinsPack3 = "coins3";
  static constexpr std::string_view CoinsPack4 = "coins4";
  static constexpr std::string_view CoinsPack5 = "coins5";
  static constexpr std::string_view CoinsPack6 = "coins6";
  static constexpr std::string_view LiveOps_0_99 = "liveops_0_99";
  static constexpr std::string_view LiveOps_1_99 = "liveops_1_99";
  static constexpr std::string_view LiveOps_4_99 = "liveops_4_99";
  static constexpr std::string_view LiveOps_9_99 = "liveops_9_99";
  static constexpr std::string_view LiveOps_14_99 = "liveops_14_99";
  static constexpr std::string_view LiveOps_19_99 = "liveops_19_99";
  static constexpr std::string_view LiveOps_24_99 = "liveops_24_99";
  static constexpr std::string_view LiveOps_29_99 = "liveops_29_99";
  static constexpr std::string_view LiveOps_39_99 = "liveops_39_99";
  static constexpr std::string_view LiveOps_49_99 = "liveops_49_99";
  static constexpr std::string_view LiveOps_59_99 = "liveops_59_99";
  static constexpr std::string_view LiveOps_69_99 = "liveops_69_99";
  static constexpr std::string_view LiveOps_79_99 = "liveops_79_99";
  static constexpr std::string_view LiveOps_89_99 = "liveops_89_99";
  static constexpr std::string_view LiveOps_99_99 = "liveops_99_99";
  static constexpr std::string_view Bucket1 = "bucket1";
  static constexpr std::string_view Bucket2 = "bucket2";
  static constexpr std::string_view Bucket3 = "bucket3";

  // Has to be kept in step with the constants by hand: 6 coin packs, 15 live-ops prices and 3
  // buckets make 24 entries.
  static constexpr std::string_view kProductIDs[] = {
      CoinsPack1,    CoinsPack2,    CoinsPack3,    CoinsPack4,    CoinsPack5,    CoinsPack6,
      LiveOps_0_99,  LiveOps_1_99,  LiveOps_4_99,  LiveOps_9_99,  LiveOps_14_99, LiveOps_19_99,
      LiveOps_24_99, LiveOps_29_99, LiveOps_39_99, LiveOps_49_99, LiveOps_59_99, LiveOps_69_99,
      LiveOps_79_99, LiveOps_89_99, LiveOps_99_99, Bucket1,       Bucket2,       Bucket3};

  void Init(const PurchaseConfiguration& purchasingConfiguration, ProductsCallback successfulCallback,
            FailureCallback failureCallback) override;
  void BuyProduct(const std::string& productID, Action callback, FailureCallback failureCallback) override;

 protected:
  // Uses nothing of the handler itself, only the store service, so the Apple handler can call it
  // again after a restore.
  static std::vector<PurchaseProduct> CreatePurchaseProductsFromLoadedProducts();

 private:
  // The product and its two answers are kept in one value, so they are set and cleared together.
  struct BuyRequest {
    std::string productID;
    Action onSuccessful;
    FailureCallback onFailed;
  };

  // Both are called from Init and not from a constructor, where a virtual call would not reach the
  // derived class.
  virtual std::string_view StoreName() const = 0;
  virtual ProductDefinition Define(const ProductConfiguration& product) const = 0;

  void OnInitialized() override;
  void OnInitializeFailed(StoreInitializationFailure reason, const std::string& message) override;
  void ProcessPurchase(const StoreTransaction& transaction) override;
  void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;
  // While a request for "coins1" is open, a delivery of "coins2" gives false and leaves that
  // request waiting. Without any request the answer is false as well.
  bool IsWaitingFor(const std::string& productID) const { return request && request->productID == productID; }

  // Called without a check for an empty function, so Init must be given a real one for each
  // outcome.
  ProductsCallback OnInitializedSuccessfulCallback;
  FailureCallback OnInitializedFailureCallback;
  // Empty while no purchase is awaited. BuyProduct fills it, and the matching success or failure
  // empties it.
  std::optional<BuyRequest> request;
};

class PurchaseHandlerGooglePlay : public PurchaseHandlerStore {
  std::string_view StoreName() const override { return "GooglePlay"; }
  ProductDefinition Define(const ProductConfiguration& product) const override;
};

class PurchaseHandlerAmazonStore : public PurchaseHandlerStore {
  std::string_view StoreName() const override { return "AmazonApps"; }
  ProductDefinition Define(const ProductConfiguration& product) const override;
};

// The manager owns this object as an IPurchaseHandler and reaches the restore by casting across to
// the second base.
class PurchaseHandlerAppleAppStore : public PurchaseHandlerStore, public IPurchaseHandlerAppleExtension {
 public:
  void RestorePurchase(ProductsCallback callback, FailureCallback failureCallback) override;

 private:
  std::string_view StoreName() const override { return "AppleAppStore"; }
  ProductDefinition Define(const ProductConfiguration& product) const override;
  void OnTransactionsRestored(bool success) const;

  // Either of the two may be empty; OnTransactionsRestored checks before it calls.
  ProductsCallback OnRestoredSuccessfulCallback;
  FailureCallback OnRestoredFailedCallback;
};

}  // namespace MobileGameFramework::Purchase
