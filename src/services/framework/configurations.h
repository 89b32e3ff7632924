#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/store.h"

namespace MobileGameFramework {

/// Chain a cause to it with `std::throw_with_nested`.
struct MissingValueInConfigurationException : std::runtime_error {
  explicit MissingValueInConfigurationException(const std::string& message = {})
      : std::runtime_error(message) {}
};

/// One ad placement's id on each platform.
struct AdConfigurationData {
  std::string iOSID;  ///< Also the editor's.
  std::string androidID;
  std::string kindleFireID;
};

struct AdConfiguration : Component {
  AdConfigurationData intersitialAd;
  AdConfigurationData rewardedAd;  ///< Its id is the ad network's application key.
};

struct ProductConfiguration {
  using ProductType = ::ProductType;

  std::string id;
  std::string AppleAppStoreID;
  std::string GooglePlayID;
  std::string AmazonStoreID;
  ProductType productType = ProductType::Consumable;
};

struct PurchaseConfiguration : Component {
  std::vector<ProductConfiguration> productConfigurations;
};

struct AnalyticsConfiguration : Component {};

}  // namespace MobileGameFramework
