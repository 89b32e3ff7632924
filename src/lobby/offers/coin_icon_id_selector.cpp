#include "lobby/offers/coin_icon_id_selector.h"

#include <cmath>

#include "lobby/shop/shop_item_data.h"

int CoinIconIdSelector::GetId(double coins) {
  const auto distance = [coins](int pack) {
    return std::abs(ShopItemData::GetFinalCoinReward(static_cast<ShopItemType>(pack)) - coins);
  };
  // A plain loop, since clang's ranges cannot take an iota view here.
  int nearest = 0;
  for (int pack = 1; pack < static_cast<int>(std::tuple_size_v<Icons>); ++pack) {
    if (distance(pack) < distance(nearest)) nearest = pack;
  }
  return nearest;
}
