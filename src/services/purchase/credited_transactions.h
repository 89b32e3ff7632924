#pragma once

#include <string>

/// The latest store transactions whose coins the player has. They are a setting of this device, and so are
/// committed together with the balance.
namespace MobileGameFramework::Purchase::CreditedTransactions {

bool Contains(const std::string& transactionID);
void Add(const std::string& transactionID);

}  // namespace MobileGameFramework::Purchase::CreditedTransactions
