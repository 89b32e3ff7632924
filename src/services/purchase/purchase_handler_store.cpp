/*
 * Turns the configured products into store definitions, and the store's listener calls into the
 * callbacks that the purchase manager handed over. A purchase leaves through BuyProduct and comes
 * back through ProcessPurchase, which offers it to the manager's pending queue whether or not a
 * request waits for it. There is one open request at most, and it is taken out before its callback
 * runs, so it is answered no more than once. The classes for the single stores supply the product
 * ids, and Apple's adds the restore.
 */
#include "services/purchase/purchase_handler_store.h"

#include "platform/log.h"
#include "platform/random.h"
#include "platform/services.h"
#include "services/framework/current_platform.h"
#include "services/purchase/purchase_manager.h"

namespace MobileGameFramework::Purchase {
namespace {

constexpr int kPayloadLength = 16;

// Draws every character separately from the 62 digits and letters. A length of zero or less gives
// an empty text.
std::string GetRandomString(int length) {
  constexpr std::string_view kAlphabet = "1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string text;
  while (std::ssize(text) < length) text += kAlphabet[Random::Range(0, static_cast<int>(kAlphabet.size()))];
  return text;
}

}  // namespace

void PurchaseHandlerStore::Init(const PurchaseConfiguration& purchasingConfiguration,
                                ProductsCallback successfulCallback, FailureCallback failureCallback) {
  // Both callbacks are in place before Initialize, so even an answer given during that call finds
  // them.
  OnInitializedSuccessfulCallback = std::move(successfulCallback);
  OnInitializedFailureCallback = std::move(failureCallback);
  std::vector<ProductDefinition> definitions;
  for (const auto& product : purchasingConfiguration.productConfigurations)
    definitions.push_back(Define(product));
  Services::Get<Store>().Initialize(*this, StoreName(), std::move(definitions));
}

void PurchaseHandlerStore::OnInitialized() {
  OnInitializedSuccessfulCallback(CreatePurchaseProductsFromLoadedProducts());
}

void PurchaseHandlerStore::OnInitializeFailed(StoreInitializationFailure reason, const std::string& message) {
  Log::Info("ErrorMessage: " + message);
  switch (reason) {
    using enum StoreInitializationFailure;
    case PurchasingUnavailable: return OnInitializedFailureCallback("Purchasing Unavailable");
    case NoProductsAvailable: return OnInitializedFailureCallback("NoProducts Available");
    case AppNotKnown: return OnInitializedFailureCallback("App Not Known");
    case Unknown: return;
  }
}

std::vector<PurchaseProduct> PurchaseHandlerStore::CreatePurchaseProductsFromLoadedProducts() {
  std::vector<PurchaseProduct> products;
  for (const StoreProduct& loaded : Services::Get<Store>().Products()) {
    // A product that cannot be bought is left out, so the manager later treats its id like an
    // unknown one and throws.
    if (!loaded.availableToPurchase) continue;
    products.push_back({.id = loaded.definition.id,
                        .title = loaded.title,
                        .description = loaded.description,
                        .currency = loaded.currency,
                        .price = loaded.priceText,
                        .priceDecimal = loaded.price,
                        .productType = loaded.definition.type,
                        .isPurchased = loaded.hasReceipt});
  }
  return products;
}

void PurchaseHandlerStore::BuyProduct(const std::string& productID, Action callback,
                                      FailureCallback failureCallback) {
  // Stored before the store is called, because the answer is matched against it by product id. A
  // second call would replace the first request; PurchaseManager::isBusy keeps that from
  // happening.
  request = {productID, std::move(callback), std::move(failureCallback)};
  const bool hasPayload = CurrentPlatform::Is(CurrentPlatform::ANDROID);
  Services::Get<Store>().InitiatePurchase(productID, hasPayload ? GetRandomString(kPayloadLength) : "");
}

void PurchaseHandlerStore::ProcessPurchase(const StoreTransaction& transaction) {
  Log::Info("ProcessPurchase: " + transaction.product.storeSpecificId);
  PurchaseManager& manager = PurchaseManager::instance;
  // Decided at delivery, since isRestoring may have changed by the time the coins are credited.
  const bool isTracked = !manager.isRestoring && CurrentPlatform::IsAndroidPlayer();
  // Capturing by reference works only because AddPendingPurchase runs the action before it returns
  // and does not keep it.
  manager.AddPendingPurchase({transaction.id, transaction.product.id, isTracked}, [&] {
    // A purchase left over from an earlier start has no request here. It stays in the queue for
    // crediting, and no buy callback runs.
    if (!IsWaitingFor(transaction.product.id)) return Log::Info("Pending Purchase");
    Log::Info("OnPurchaseSuccessfulCallback");
    // The request is emptied before the callback runs, so a new purchase started from inside the
    // callback is not wiped afterwards.
    std::exchange(request, std::nullopt)->onSuccessful();
  });
}

void PurchaseHandlerStore::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
  Log::Info("PURCHASE FAILED: " + reason);
  if (IsWaitingFor(productId)) std::exchange(request, std::nullopt)->onFailed(reason);
}

ProductDefinition PurchaseHandlerGooglePlay::Define(const ProductConfiguration& product) const {
  return {product.id, product.GooglePlayID, product.productType};
}

ProductDefinition PurchaseHandlerAmazonStore::Define(const ProductConfiguration& product) const {
  // Any type other than NonConsumable is registered as Consumable here, while the other two stores
  // pass the configured type on unchanged.
  const bool isKept = product.productType == ProductType::NonConsumable;
  return {product.id, product.AmazonStoreID, isKept ? ProductType::NonConsumable : ProductType::Consumable};
}

ProductDefinition PurchaseHandlerAppleAppStore::Define(const ProductConfiguration& product) const {
  return {product.id, product.AppleAppStoreID, product.productType};
}

void PurchaseHandlerAppleAppStore::RestorePurchase(ProductsCallback callback,
                                                   FailureCallback failureCallback) {
  Log::Info("RESTORE PURCHASE");
  OnRestoredSuccessfulCallback = std::move(callback);
  OnRestoredFailedCallback = std::move(failureCallback);
  Services::Get<Store>().RestoreTransactions([this](bool success) { OnTransactionsRestored(success); });
}

void PurchaseHandlerAppleAppStore::OnTransactionsRestored(bool success) const {
  // The list is built anew from the store, so that receipts gained by the restore show up as
  // isPurchased.
  if (success && OnRestoredSuccessfulCallback)
    OnRestoredSuccessfulCallback(CreatePurchaseProductsFromLoadedProducts());
  if (!success && OnRestoredFailedCallback) OnRestoredFailedCallback("Restore Failed");
}

}  // namespace MobileGameFramework::Purchase
