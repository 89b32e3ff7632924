#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ref.h"
#include "platform/settings.h"
#include "platform/store.h"

/// A store that asks through `StoreDialog` and takes no money. It keeps each sale in a file of its own until
/// the game has completed it and the backend has heard of it.
class SimulatedStore : public Store, public Tracked {
 public:
  explicit SimulatedStore(std::unique_ptr<SettingsFile> file);

  void Initialize(StoreListener& listener, std::string_view storeName,
                  std::vector<ProductDefinition> products) override;
  const std::vector<StoreProduct>& Products() const override { return products; }
  void InitiatePurchase(const std::string& productId, const std::string& developerPayload) override;
  void CompleteTransaction(const std::string& transactionId) override;
  void RestoreTransactions(std::function<void(bool)> onDone) override;

  std::size_t OpenTransactionCount() const { return open.size(); }

 private:
  /// Product ids by transaction id, which sorts by time.
  using Sales = std::map<std::string, std::string>;

  const StoreProduct* FindProduct(const std::string& productId) const;
  void Sell(const std::string& productId);
  void Fail(const std::string& productId, const std::string& reason);
  void Deliver(const std::string& transactionId, const std::string& productId);
  void DeliverOpenTransactions();
  void ReportNextSale();
  /// Returns false, and logs why, when nothing could be written.
  bool Write(const SettingsFile::Changes& changes);

  std::unique_ptr<SettingsFile> file;
  StoreListener* listener = nullptr;
  std::vector<StoreProduct> products;
  Sales open;
  Sales unreported;
  int salesCount = 0;
  double nextReportTime = 0;
};
