/*
 * Sells products without a real store, and keeps each sale on file until two things have happened:
 * the game has completed the transaction, and the backend has taken the report. These two are
 * tracked apart, in open and unreported, which mirror the file's entries. Initialize must come
 * before the purchases, as it sets the listener and the products that they use. Calls to the
 * listener are posted to the main thread, so the game hears of a result after its own call has
 * returned.
 */
#include "standins/store/simulated_store.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/backend_client.h"
#include "platform/device.h"
#include "platform/frame_clock.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/services.h"
#include "standins/store/store_catalogue.h"

namespace {

// The file's keys: the number of sales ever made, and two entries for each unfinished one.
const std::string kSalesCount = "sales";
const std::string kOpen = "open/";
const std::string kUnreported = "unreported/";

constexpr double kReportRetrySeconds = 10;

}  // namespace

SimulatedStore::SimulatedStore(std::unique_ptr<SettingsFile> storeFile) : file(std::move(storeFile)) {
  for (const auto& [key, value] : file->ReadAll()) {
    if (const int* count = std::get_if<int>(&value); count && key == kSalesCount) salesCount = *count;
    const auto* productId = std::get_if<std::string>(&value);
    // The key open/T-7 becomes the transaction id T-7.
    if (productId && key.starts_with(kOpen)) open[key.substr(kOpen.size())] = *productId;
    if (productId && key.starts_with(kUnreported)) unreported[key.substr(kUnreported.size())] = *productId;
  }
  MainThread::OnPump.AddListener(this, &SimulatedStore::ReportNextSale);
}

void SimulatedStore::Initialize(StoreListener& storeListener, std::string_view storeName,
                                std::vector<ProductDefinition> definitions) {
  Log::Info(fmt::format("The simulated store stands in for {}", storeName));
  listener = &storeListener;
  products.clear();
  for (ProductDefinition& definition : definitions)
    products.push_back(StoreCatalogue::Describe(std::move(definition)));

  if (std::ranges::none_of(products, &StoreProduct::availableToPurchase)) {
    return MainThread::Post(this, [this] {
      listener->OnInitializeFailed(StoreInitializationFailure::NoProductsAvailable,
                                   "None of the products is listed");
    });
  }
  // Posted ahead of the open transactions, so that the game is told of the start before it gets
  // unfinished sales.
  MainThread::Post(this, [this] { listener->OnInitialized(); });
  DeliverOpenTransactions();
}

// The pointer leads into products and is good until the next Initialize.
const StoreProduct* SimulatedStore::FindProduct(const std::string& productId) const {
  const auto found = std::ranges::find_if(products, [&](const StoreProduct& product) {
    return product.definition.id == productId && product.availableToPurchase;
  });
  return found == products.end() ? nullptr : &*found;
}

void SimulatedStore::InitiatePurchase(const std::string& productId, const std::string& /*developerPayload*/) {
  const StoreProduct* product = FindProduct(productId);
  if (!product) return Fail(productId, "ProductUnavailable");
  Services::Get<StoreDialog>().Ask(*product, Owner(this).Bind([this, productId](bool confirmed) {
    confirmed ? Sell(productId) : Fail(productId, "UserCancelled");
  }));
}

void SimulatedStore::Sell(const std::string& productId) {
  // The count keeps ids apart when the clock is set back, and the time when the file is lost.
  const std::string id = fmt::format("{}-{}", DateTime::UtcNow().ToString("yyyyMMddHHmmssfff"), ++salesCount);
  // The sale is on file before it is in memory or delivered, and a failed write means no sale. The
  // raised count then merely leaves a gap in the numbers.
  if (!Write({{kSalesCount, salesCount}, {kOpen + id, productId}, {kUnreported + id, productId}})) {
    return Fail(productId, "PurchasingUnavailable");
  }
  open[id] = unreported[id] = productId;
  // First, so that the backend knows of the sale when the game asks it for the next offer.
  nextReportTime = 0;
  ReportNextSale();
  Deliver(id, productId);
}

void SimulatedStore::Fail(const std::string& productId, const std::string& reason) {
  MainThread::Post(this, [this, productId, reason] { listener->OnPurchaseFailed(productId, reason); });
}

void SimulatedStore::Deliver(const std::string& transactionId, const std::string& productId) {
  const StoreProduct* product = FindProduct(productId);
  if (!product) return;  // it stays open for a game that sells it
  MainThread::Post(this, [this, transaction = StoreTransaction{transactionId, product->definition}] {
    listener->ProcessPurchase(transaction);
  });
}

void SimulatedStore::DeliverOpenTransactions() {
  // Deliver only posts, so no listener can complete a transaction and change the map during this
  // walk.
  for (const auto& [transactionId, productId] : open) Deliver(transactionId, productId);
}

void SimulatedStore::CompleteTransaction(const std::string& transactionId) {
  // If the file can't be written, the transaction stays open and is delivered again by the next
  // Initialize or RestoreTransactions.
  if (Write({{kOpen + transactionId, std::nullopt}})) open.erase(transactionId);
}

void SimulatedStore::RestoreTransactions(std::function<void(bool)> onDone) {
  DeliverOpenTransactions();  // all that is listed is used up, so a player owns nothing else
  MainThread::Post(this, [onDone = std::move(onDone)] { onDone(true); });
}

void SimulatedStore::ReportNextSale() {
  if (unreported.empty() || FrameClock::RealTime() < nextReportTime) return;
  auto& backend = Services::Get<BackendClient>();
  if (!backend.IsClientLoggedIn()) return;

  // Set before the report goes out: without an answer, another try follows after 10 seconds. An
  // answer resets it, so the next sale is reported at the next pump.
  nextReportTime = FrameClock::RealTime() + kReportRetrySeconds;
  const auto& [id, productId] = *unreported.begin();
  backend.ReportSale({id, productId, StoreCatalogue::PriceInCents(productId)},
                     {this, [this, id = id](const EmptyResult&) {
                        // The id is a copy, because erasing the entry destroys the key it came
                        // from.
                        Write({{kUnreported + id, std::nullopt}});
                        unreported.erase(id);
                        nextReportTime = 0;
                      }});
}

bool SimulatedStore::Write(const SettingsFile::Changes& changes) try {
  file->Write(changes);
  return true;
} catch (const std::exception& error) {
  Log::Error(std::string("The store's file can't be written: ") + error.what());
  return false;
}
