#include "services/purchase/credited_transactions.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "platform/settings.h"

namespace MobileGameFramework::Purchase::CreditedTransactions {
namespace {

constexpr std::string_view kKey = "CREDITED_TRANSACTIONS";
/// An id matters only until the store has completed it: a frame later, or at the next start.
constexpr std::size_t kKept = 100;

std::vector<std::string> Read() {
  std::istringstream text(Settings::GetString(kKey));
  return {std::istream_iterator<std::string>(text), {}};
}

}  // namespace

bool Contains(const std::string& transactionID) { return std::ranges::count(Read(), transactionID) > 0; }

void Add(const std::string& transactionID) {
  std::vector<std::string> ids = Read();
  if (ids.size() >= kKept) ids.erase(ids.begin());
  ids.push_back(transactionID);
  Settings::SetString(kKey, fmt::to_string(fmt::join(ids, " ")));
}

}  // namespace MobileGameFramework::Purchase::CreditedTransactions
