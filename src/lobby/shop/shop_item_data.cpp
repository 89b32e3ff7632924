/*
 * Answers catalogue questions from one constant table, searched linearly by type or by store id.
 * An unknown store id gets a fallback, while a type must have a row. The golden bucket has three
 * rows for one type, so its id comes from the bucket handler and its dollar price is then found by
 * that id. The price text to display comes from the store instead.
 */
#include "lobby/shop/shop_item_data.h"

#include <algorithm>

#include "foundation/number_format.h"
#include "lobby/bucket/bucket_handler.h"
#include "services/zoz.h"

namespace {

struct Item {
  ShopItemType type;
  std::string_view storeID;
  double dollars;
  // Both stay zero for live-ops packs and buckets, whose coins this table does not hold.
  double baseCoins = 0;
  double finalCoins = 0;
};

using enum ShopItemType;

constexpr Item kItems[] = {
    {Coins1, "coins1", 1.99, 30'000, 37'500},
    {Coins2, "coins2", 4.99, 75'000, 150'000},
    {Coins3, "coins3", 9.99, 150'000, 375'000},
    {Coins4, "coins4", 19.99, 300'000, 900'000},
    {Coins5, "coins5", 49.99, 750'000, 3'000'000},
    {Coins6, "coins6", 99.99, 1'500'000, 11'250'000},
    {LiveOpsPack1, "liveops_0_99", 0.99},
    {LiveOpsPack2, "liveops_4_99", 4.99},
    {LiveOpsPack3, "liveops_9_99", 9.99},
    {LiveOpsPack4, "liveops_14_99", 14.99},
    {LiveOpsPack5, "liveops_19_99", 19.99},
    {LiveOpsPack6, "liveops_24_99", 24.99},
    {LiveOpsPack7, "liveops_29_99", 29.99},
    {LiveOpsPack8, "liveops_39_99", 39.99},
    {LiveOpsPack9, "liveops_49_99", 49.99},
    {LiveOpsPack10, "liveops_59_99", 59.99},
    {LiveOpsPack11, "liveops_69_99", 69.99},
    {LiveOpsPack12, "liveops_79_99", 79.99},
    {LiveOpsPack13, "liveops_89_99", 89.99},
    {LiveOpsPack14, "liveops_99_99", 99.99},
    {GoldenBucket, "bucket1", 2.99},
    {GoldenBucket, "bucket2", 14.99},
    {GoldenBucket, "bucket3", 69.99},
};

// Dereferences without checking for the end, so a new enumerator needs a row here. For
// GoldenBucket it yields the first of the three.
const Item& ItemOf(ShopItemType type) { return *std::ranges::find(kItems, type, &Item::type); }

const Item* FindItem(std::string_view storeID) {
  const Item* item = std::ranges::find(kItems, storeID, &Item::storeID);
  return item == std::end(kItems) ? nullptr : item;
}

}  // namespace

ShopItemType ShopItemData::GetItemTypeFromStoreID(std::string_view storeID) {
  const Item* item = FindItem(storeID);
  return item ? item->type : Coins1;
}

std::string ShopItemData::GetStoreID(ShopItemType type) {
  return type == GoldenBucket ? BucketHandler::StoreID() : std::string(ItemOf(type).storeID);
}

double ShopItemData::GetFinalCoinReward(ShopItemType type) { return ItemOf(type).finalCoins; }

double ShopItemData::GetBaseCoinReward(ShopItemType type) { return ItemOf(type).baseCoins; }

// For Coins1, (37500 - 30000) / 30000 * 100 gives 25. The early return also avoids dividing by the
// zero base of the other types.
std::string ShopItemData::GetBonusPercentString(ShopItemType type) {
  if (!IsCoinPack(type)) return "";
  const Item& pack = ItemOf(type);
  return NumberFormat::General((pack.finalCoins - pack.baseCoins) / pack.baseCoins * 100);
}

double ShopItemData::GetProductPrice(std::string_view storeID) {
  const Item* item = FindItem(storeID);
  return item ? item->dollars : 0;
}

std::string ShopItemData::GetPriceString(ShopItemType type) {
  return ZOZ::purchase.GetPurchaseProduct(GetStoreID(type)).price;
}
