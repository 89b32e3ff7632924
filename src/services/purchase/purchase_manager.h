#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/purchase/purchase_handler.h"

namespace MobileGameFramework::Purchase {

struct PurchaseEvent {
  PurchaseProduct product;
};

struct PurchaseFailedEvent {
  std::string error;
};

/// A paid purchase whose coins the player does not have yet.
struct PendingPurchase {
  std::string transactionID;
  std::string productID;
  bool isTracked = false;
};

/// Buys from the platform's store, one product at a time.
///
/// Coins are credited from the pending queue and from nowhere else. Every paid purchase enters it, whether a
/// request waits for it or it arrives after a restart. Look on `OnReceivedPendingPurchase`, and when a scene
/// that can credit has started:
///
///     if (ZOZ::purchase.IsPurchasePending()) Credit(ZOZ::purchase.GetPendingPurchase());
class PurchaseManager {
 public:
  static PurchaseManager instance;
  /// A purchase has entered the queue. Raised after its `OnProductPurchasedEvent`, if it has one.
  static inline Event<> OnReceivedPendingPurchase;

  Event<> OnInitialisedEvent;
  Event<PurchaseFailedEvent> OnInitialisedFailedEvent;
  /// The outcomes of `BuyProduct`, for the view that waits. None of the stores defers a purchase.
  Event<PurchaseEvent> OnProductPurchasedEvent;
  Event<PurchaseEvent> OnPurchaseDeferredEvent;
  Event<PurchaseFailedEvent> OnProductPurchasedFailedEvent;
  Event<std::vector<PurchaseProduct>> OnPurchaseRestoredEvent;
  Event<PurchaseFailedEvent> OnPurchaseRestoredFailedEvent;

  bool isReady = false;  ///< The store has delivered its products.
  bool isFailed = false;
  bool isRestoring = false;
  bool isBusy = false;  ///< A purchase or a restore is under way.

  void Init(const PurchaseConfiguration& configuration);
  void RetryInit();

  /// These three throw `std::invalid_argument` for a product that the store has not delivered.
  void BuyProduct(const std::string& productID);
  const PurchaseProduct& GetPurchaseProduct(std::string_view productID) const;
  void UnlockProduct(std::string_view productID);
  void RestorePurchases();

  bool IsPurchasePending() const { return !pendingPurchases.empty(); }
  /// Takes the oldest purchase and gives its product id, or "" when there is none. Credit it IN THIS FRAME:
  /// it is recorded as credited in this frame's commit, and only after that is the store told. So a game that
  /// dies at any moment has either both the coins and the record, or gets the purchase again.
  /// The purchase is reported with `reportedBalance`, by default with the balance after the credit.
  std::string GetPendingPurchase(std::optional<double> reportedBalance = std::nullopt);
  /// For the handler. Queues the purchase, unless it is queued or credited already, and runs `answerRequest`
  /// before it announces it.
  void AddPendingPurchase(PendingPurchase purchase, const Action& answerRequest = {});

 private:
  std::size_t IndexOf(std::string_view productID) const;
  bool RefuseWhileBusy() const;

  void OnInitSuccessful(std::vector<PurchaseProduct> delivered);
  void OnInitFailed(const std::string& error);
  void OnBuyProductSuccessful();
  void OnBuyProductFailed(const std::string& error);
  void OnRestoreSuccessful(std::vector<PurchaseProduct> restored);
  void OnRestoreFailed(const std::string& error);

  std::vector<PurchaseProduct> products;
  std::unique_ptr<IPurchaseHandler> purchaseHandler;
  IPurchaseHandlerAppleExtension* purchaseHandlerAppleExtension = nullptr;  // on iOS only
  std::string currProductID;
  Ref<const PurchaseConfiguration> purchasingConfiguration;
  std::deque<PendingPurchase> pendingPurchases;
};

}  // namespace MobileGameFramework::Purchase
