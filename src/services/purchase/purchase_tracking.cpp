/*
 * Reports a credited purchase to three receivers: the player segments, the analytics and the
 * attribution service. The product id is first looked up in a fixed table of tokens, and an id
 * without one gets no further than the segment refresh and a log line. The price comes from the
 * shop's data and not from the store; the analytics get it in full, attribution only a share of
 * it.
 */
#include "services/purchase/purchase_tracking.h"

#include <map>

#include "backend/playfab_segments.h"
#include "foundation/globals_accessor.h"
#include "foundation/lerp_helper.h"
#include "foundation/routine_helper.h"
#include "lobby/shop/shop_item_data.h"
#include "platform/log.h"
#include "platform/services.h"
#include "services/analytics/analytics_handler_adjust.h"
#include "services/analytics/firebase_event_creator.h"
#include "services/purchase/purchase_handler_store.h"

namespace MobileGameFramework::Purchase {
namespace {

using Adjust = Analytics::AnalyticsHandlerAdjust;
using Product = PurchaseHandlerStore;

constexpr float kSegmentRefreshSeconds = 3;
/// What the store leaves of a price.
constexpr double kRevenueShare = 0.7;

// The keys are compared as text, so an id held in a std::string finds its entry. They view string
// literals and therefore stay valid for the whole run.
const std::map<std::string_view, Analytics::AdjustToken> adjustKeyValuePairs_Verified = {
    {Product::CoinsPack1, Adjust::PURCHASE_COINS_PACK_1},
    {Product::CoinsPack2, Adjust::PURCHASE_COINS_PACK_2},
    {Product::CoinsPack3, Adjust::PURCHASE_COINS_PACK_3},
    {Product::CoinsPack4, Adjust::PURCHASE_COINS_PACK_4},
    {Product::CoinsPack5, Adjust::PURCHASE_COINS_PACK_5},
    {Product::CoinsPack6, Adjust::PURCHASE_COINS_PACK_6},
    {Product::LiveOps_0_99, Adjust::PURCHASE_0_99},
    {Product::LiveOps_4_99, Adjust::PURCHASE_4_99},
    {Product::LiveOps_9_99, Adjust::PURCHASE_9_99},
    {Product::LiveOps_14_99, Adjust::PURCHASE_14_99},
    {Product::LiveOps_19_99, Adjust::PURCHASE_19_99},
    {Product::LiveOps_24_99, Adjust::PURCHASE_24_99},
    {Product::LiveOps_29_99, Adjust::PURCHASE_29_99},
    {Product::LiveOps_39_99, Adjust::PURCHASE_39_99},
    {Product::LiveOps_49_99, Adjust::PURCHASE_49_99},
    {Product::LiveOps_59_99, Adjust::PURCHASE_59_99},
    {Product::LiveOps_69_99, Adjust::PURCHASE_69_99},
    {Product::LiveOps_79_99, Adjust::PURCHASE_79_99},
    {Product::LiveOps_89_99, Adjust::PURCHASE_89_99},
    {Product::LiveOps_99_99, Adjust::PURCHASE_99_99},
    {Product::Bucket1, Adjust::BUCKET_1},
    {Product::Bucket2, Adjust::BUCKET_2},
    {Product::Bucket3, Adjust::BUCKET_3},
};

}  // namespace

void TrackSuccessfullPurchase(const std::string& productID, std::optional<double> coinBalance) {
  // Started before the table lookup, so a product without a token still refreshes the segment.
  RoutineHelper::StartGlobalRoutine(
      LerpHelper::CallAfter(kSegmentRefreshSeconds, [] { PlayFabSegments::GetPurchaseSegment(); }));
  Log::Info("TRACK: " + productID);
  const auto token = adjustKeyValuePairs_Verified.find(productID);
  if (token == adjustKeyValuePairs_Verified.end()) return;

  const double price = ShopItemData::GetProductPrice(productID);
  // Only a missing coinBalance falls back on the current cash; a given balance of 0 is reported as
  // 0.
  FirebaseEventCreator::LogEvent("Purchase",
                                 {{"ID", productID},
                                  {"Revenue", price},
                                  {"Coin_Balance", coinBalance.value_or(GlobalsAccessor::Cash())}});
  // Grows by the full price, before the store's part is taken off.
  FirebaseEventCreator::LocalLifetimeRevenue += price;

  AttributionEvent event = Adjust::CreateEvent(token->second);
  // A price of 9.99 is reported as 9.99 * 0.7 = 6.993. The currency is fixed, so GetProductPrice
  // has to give dollars.
  event.revenue = {price * kRevenueShare, "USD"};
  Services::Get<AttributionService>().TrackEvent(event);
}

}  // namespace MobileGameFramework::Purchase
