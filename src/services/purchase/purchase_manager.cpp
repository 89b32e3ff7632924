/*
 * Runs purchases between the platform's store handler and the game. Init chooses the handler and
 * asks for the products, and the answer fills the list that later lookups depend on. A paid
 * purchase then takes two paths: an event answers the waiting view, while the pending queue holds
 * the coins until the game fetches them with GetPendingPurchase. The isBusy flag keeps purchases
 * and restores from overlapping, so each outcome has to clear it. A transaction is recorded as
 * credited first and completed at the store only after the commit.
 */
#include "services/purchase/purchase_manager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/log.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "services/framework/handler_creator.h"
#include "services/purchase/credited_transactions.h"
#include "services/purchase/purchase_handler_store.h"
#include "services/purchase/purchase_tracking.h"

namespace MobileGameFramework::Purchase {
namespace {

// The id is copied into the action, because the caller's string may be gone by the time the commit
// happens.
void CompleteAfterCommit(const std::string& transactionID) {
  Settings::AfterCommit([transactionID] { Services::Get<Store>().CompleteTransaction(transactionID); });
}

}  // namespace

PurchaseManager PurchaseManager::instance;

void PurchaseManager::Init(const PurchaseConfiguration& configuration) {
  purchasingConfiguration = &configuration;
  purchaseHandler = CreatePlatformHandler<IPurchaseHandler>({
      {CurrentPlatform::IOS, HandlerCreator<PurchaseHandlerAppleAppStore>::Create},
      {CurrentPlatform::ANDROID, HandlerCreator<PurchaseHandlerGooglePlay>::Create},
      {CurrentPlatform::FIREOS, HandlerCreator<PurchaseHandlerAmazonStore>::Create},
      {CurrentPlatform::EDITOR, HandlerCreator<PurchaseHandlerAppleAppStore>::Create},
  });
  // The editor uses the Apple handler too, so the platform decides here and not the handler's
  // class. The pointer only borrows the object, which purchaseHandler owns.
  if (CurrentPlatform::Is(CurrentPlatform::IOS)) {
    purchaseHandlerAppleExtension = dynamic_cast<IPurchaseHandlerAppleExtension*>(purchaseHandler.get());
  }
  RetryInit();
}

// Needs an earlier Init, which sets both the handler and the configuration used here.
void PurchaseManager::RetryInit() {
  purchaseHandler->Init(*purchasingConfiguration, std::bind_front(&PurchaseManager::OnInitSuccessful, this),
                        std::bind_front(&PurchaseManager::OnInitFailed, this));
}

void PurchaseManager::OnInitSuccessful(std::vector<PurchaseProduct> delivered) {
  // Replaces the whole list, so a reference obtained from GetPurchaseProduct before this must not
  // be used any more.
  products = std::move(delivered);
  isReady = true;
  isFailed = isBusy = false;
  OnInitialisedEvent.Invoke();
}

void PurchaseManager::OnInitFailed(const std::string& error) {
  isFailed = true;
  isReady = isBusy = false;
  OnInitialisedFailedEvent.Invoke({error});
}

// Gives an index and not a reference, so that the const lookup and the changing UnlockProduct can
// share it.
std::size_t PurchaseManager::IndexOf(std::string_view productID) const {
  const auto found = std::ranges::find(products, productID, &PurchaseProduct::id);
  if (found == products.end()) throw std::invalid_argument(fmt::format("productID {} not found", productID));
  return found - products.begin();
}

const PurchaseProduct& PurchaseManager::GetPurchaseProduct(std::string_view productID) const {
  return products[IndexOf(productID)];
}

void PurchaseManager::UnlockProduct(std::string_view productID) {
  PurchaseProduct& product = products[IndexOf(productID)];
  // A consumable is left unmarked, because it can be bought again.
  if (product.productType == ProductType::NonConsumable) product.isPurchased = true;
}

bool PurchaseManager::RefuseWhileBusy() const {
  if (isBusy) {
    Log::Warning(
        "PurchaseManager is busy! Call will be ignored. Deactivate users UI while PurchaseManager is busy to "
        "prevent this warning.");
  }
  return isBusy;
}

// Buying.

void PurchaseManager::BuyProduct(const std::string& productID) {
  if (RefuseWhileBusy()) return;
  // Looked up before isBusy is set: an unknown id throws here and must not leave the manager
  // locked.
  const PurchaseProduct& product = GetPurchaseProduct(productID);
  currProductID = productID;
  // An owned non-consumable is answered as a success without asking the store, and nothing enters
  // the pending queue.
  if (product.isPurchased && product.productType == ProductType::NonConsumable) {
    Log::Warning("Product already purchased");
    return OnBuyProductSuccessful();
  }
  isBusy = true;
  purchaseHandler->BuyProduct(productID, std::bind_front(&PurchaseManager::OnBuyProductSuccessful, this),
                              std::bind_front(&PurchaseManager::OnBuyProductFailed, this));
}

void PurchaseManager::OnBuyProductSuccessful() {
  // Cleared before the event, so that a listener can start the next purchase at once. The callback
  // carries no id, hence currProductID.
  isBusy = false;
  UnlockProduct(currProductID);
  OnProductPurchasedEvent.Invoke({GetPurchaseProduct(currProductID)});
}

void PurchaseManager::OnBuyProductFailed(const std::string& error) {
  isBusy = false;
  OnProductPurchasedFailedEvent.Invoke({error});
}

// Crediting.

void PurchaseManager::AddPendingPurchase(PendingPurchase purchase, const Action& answerRequest) {
  // The coins were credited earlier but the store has delivered the transaction again. Only the
  // completion is repeated; queuing it would pay out twice.
  if (CreditedTransactions::Contains(purchase.transactionID))
    return CompleteAfterCommit(purchase.transactionID);
  // Still waiting to be credited, so the entry in the queue is enough and the completion follows
  // with the credit.
  if (std::ranges::count(pendingPurchases, purchase.transactionID, &PendingPurchase::transactionID) > 0)
    return;

  // Queued before the request is answered, so a view that reacts to the answer already finds the
  // purchase pending.
  pendingPurchases.push_back(std::move(purchase));
  if (answerRequest) Guarded(answerRequest);  // a failing view must not hold up the coins
  OnReceivedPendingPurchase.Invoke();
}

std::string PurchaseManager::GetPendingPurchase(std::optional<double> reportedBalance) {
  if (pendingPurchases.empty()) return "";
  // Moved out first, because pop_front destroys the element.
  const PendingPurchase purchase = std::move(pendingPurchases.front());
  pendingPurchases.pop_front();

  // Say "t1" for "coins1" is taken: "t1" is recorded and "coins1" returned. If the store delivers
  // "t1" again, AddPendingPurchase finds the record and queues nothing.
  CreditedTransactions::Add(purchase.transactionID);
  CompleteAfterCommit(purchase.transactionID);
  // Tracked with the credit and not with the delivery, which may repeat.
  if (purchase.isTracked) {
    Settings::AfterCommit(
        [purchase, reportedBalance] { TrackSuccessfullPurchase(purchase.productID, reportedBalance); });
  }
  return purchase.productID;
}

// Restoring.

void PurchaseManager::RestorePurchases() {
  if (!purchaseHandlerAppleExtension) {
    Log::Warning("RestorePurchases is only necessary on iOS. This will be ignored on other platforms.");
    return OnPurchaseRestoredEvent.Invoke({});
  }
  if (RefuseWhileBusy()) return;
  // Set before the handler is called, so that transactions delivered during the restore are marked
  // as not tracked.
  isBusy = isRestoring = true;
  purchaseHandlerAppleExtension->RestorePurchase(std::bind_front(&PurchaseManager::OnRestoreSuccessful, this),
                                                 std::bind_front(&PurchaseManager::OnRestoreFailed, this));
}

void PurchaseManager::OnRestoreSuccessful(std::vector<PurchaseProduct> restored) {
  // The new list carries the receipts after the restore. A failed restore leaves the old list as
  // it was.
  products = std::move(restored);
  isBusy = isRestoring = false;
  for (const PurchaseProduct& product : products) {
    Log::Info(fmt::format("Restore: {}: {}", product.id, product.isPurchased ? "True" : "False"));
  }
  OnPurchaseRestoredEvent.Invoke(products);
}

void PurchaseManager::OnRestoreFailed(const std::string& error) {
  isBusy = isRestoring = false;
  OnPurchaseRestoredFailedEvent.Invoke({error});
}

}  // namespace MobileGameFramework::Purchase
