#pragma once

#include "lobby/shop/shop.h"
#include "platform/layout_rect.h"

/// The shop's shelves with all their cards, which it hands to `shop`.
void BuildShopCards(SceneObject& parent, Shop& shop, const LayoutRect& place);
