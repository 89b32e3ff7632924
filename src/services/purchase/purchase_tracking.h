#pragma once

#include <string>

namespace MobileGameFramework::Purchase {

/// Reports a credited purchase: to the purchase segment, the analytics, the lifetime revenue and attribution.
void TrackSuccessfullPurchase(const std::string& productID);

}  // namespace MobileGameFramework::Purchase
