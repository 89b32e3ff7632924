#pragma once

#include <optional>
#include <string>

namespace MobileGameFramework::Purchase {

/// Reports a credited purchase: to the purchase segment, the analytics, the lifetime revenue and attribution.
/// The analytics hear of `coinBalance`, or else of the balance at this moment.
void TrackSuccessfullPurchase(const std::string& productID, std::optional<double> coinBalance = std::nullopt);

}  // namespace MobileGameFramework::Purchase
