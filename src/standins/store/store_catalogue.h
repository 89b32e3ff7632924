#pragma once

#include <string_view>

#include "platform/store.h"

/// What the simulated store lists, with its prices in US dollars.
namespace StoreCatalogue {

/// A product that is not listed comes back as unavailable.
StoreProduct Describe(ProductDefinition definition);
int PriceInCents(std::string_view productId);

}  // namespace StoreCatalogue
