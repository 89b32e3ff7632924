#pragma once

#include <string>
#include <string_view>

enum class ShopItemType {
  // clang-format off
  Coins1, Coins2, Coins3, Coins4, Coins5, Coins6,
  LiveOpsPack1, LiveOpsPack2, LiveOpsPack3, LiveOpsPack4, LiveOpsPack5, LiveOpsPack6, LiveOpsPack7,
  LiveOpsPack8, LiveOpsPack9, LiveOpsPack10, LiveOpsPack11, LiveOpsPack12, LiveOpsPack13, LiveOpsPack14,
  GoldenBucket,
  // clang-format on
};

/// The shop's catalogue: each item's product id, coins and price.
class ShopItemData {
 public:
  /// `Coins1` for an id that is not in the catalogue.
  static ShopItemType GetItemTypeFromStoreID(std::string_view storeID);
  /// The bucket's id depends on the player's purchase segment.
  static std::string GetStoreID(ShopItemType type);

  /// Of a coin pack; 0 or the empty text for any other type.
  static double GetFinalCoinReward(ShopItemType type);
  static double GetBaseCoinReward(ShopItemType type);
  static std::string GetBonusPercentString(ShopItemType type);

  /// In US dollars; 0 for an id that is not in the catalogue.
  static double GetProductPrice(std::string_view storeID);
  static double GetPrice(ShopItemType type) { return GetProductPrice(GetStoreID(type)); }
  static double GetGoldenBucketDollarPrice() { return GetPrice(ShopItemType::GoldenBucket); }
  /// The store's own text. Throws until the store is ready.
  static std::string GetPriceString(ShopItemType type);

  static constexpr bool IsCoinPack(ShopItemType type) { return type <= ShopItemType::Coins6; }
  static constexpr bool IsLiveOps(ShopItemType type) {
    return type >= ShopItemType::LiveOpsPack1 && type <= ShopItemType::LiveOpsPack14;
  }
};
