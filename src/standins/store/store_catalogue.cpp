/*
 * Looks products up in one fixed price table by their exact id. Describe turns a match into a full
 * product record and PriceInCents gives the bare number, both through Find, so the price shown and
 * the price in cents can't differ. An id outside the table is no error: it yields a record with
 * only its definition, or 0 cents.
 */
#include "standins/store/store_catalogue.h"

#include <algorithm>

#include <fmt/format.h>

namespace StoreCatalogue {
namespace {

// A row that stops after its price, as the liveops rows do, takes the default title and
// description.
struct Listing {
  std::string_view id;
  int cents;
  std::string_view title = "Special Offer";
  std::string_view description = "A pack of coins with an extra bonus";
};

constexpr std::string_view kBucket = "All the coins in your Golden Bucket";

constexpr Listing kListings[] = {
    {"coins1", 199, "Handful of Coins", "37,500 coins"},
    {"coins2", 499, "Pile of Coins", "150,000 coins"},
    {"coins3", 999, "Heap of Coins", "375,000 coins"},
    {"coins4", 1999, "Bag of Coins", "900,000 coins"},
    {"coins5", 4999, "Suitcase of Coins", "3,000,000 coins"},
    {"coins6", 9999, "Safe of Coins", "11,250,000 coins"},
    {"liveops_0_99", 99},
    {"liveops_1_99", 199},
    {"liveops_4_99", 499},
    {"liveops_9_99", 999},
    {"liveops_14_99", 1499},
    {"liveops_19_99", 1999},
    {"liveops_24_99", 2499},
    {"liveops_29_99", 2999},
    {"liveops_39_99", 3999},
    {"liveops_49_99", 4999},
    {"liveops_59_99", 5999},
    {"liveops_69_99", 6999},
    {"liveops_79_99", 7999},
    {"liveops_89_99", 8999},
    {"liveops_99_99", 9999},
    {"bucket1", 299, "Golden Bucket", kBucket},
    {"bucket2", 1499, "Big Golden Bucket", kBucket},
    {"bucket3", 6999, "Giant Golden Bucket", kBucket},
};

const Listing* Find(std::string_view productId) {
  const Listing* listing = std::ranges::find(kListings, productId, &Listing::id);
  return listing == std::end(kListings) ? nullptr : listing;
}

}  // namespace

StoreProduct Describe(ProductDefinition definition) {
  const Listing* listing = Find(definition.id);
  if (!listing) return {std::move(definition)};
  // The id has been read by now and the listing lies in the table, so the definition can be moved.
  // A listing of 1499 cents gives "$14.99" and 14.99; the two-digit padding would keep 5 cents as
  // "05".
  return {.definition = std::move(definition),
          .availableToPurchase = true,
          .title = std::string(listing->title),
          .description = std::string(listing->description),
          .priceText = fmt::format("${}.{:02}", listing->cents / 100, listing->cents % 100),
          .price = listing->cents / 100.0,
          .currency = "USD"};
}

int PriceInCents(std::string_view productId) {
  const Listing* listing = Find(productId);
  return listing ? listing->cents : 0;
}

}  // namespace StoreCatalogue
