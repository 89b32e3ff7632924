#include "lobby/offers/coin_icon_id_selector.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "lobby/shop/shop_item_data.h"

int CoinIconIdSelector::GetId(double coins) {
  const auto distance = [coins](int pack) {
    return std::abs(ShopItemData::GetFinalCoinReward(static_cast<ShopItemType>(pack)) - coins);
  };
  return std::ranges::min(std::views::iota(0, static_cast<int>(std::tuple_size_v<Icons>)), {}, distance);
}
