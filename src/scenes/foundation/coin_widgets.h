#pragma once

#include "foundation/coin_balance.h"
#include "foundation/coin_explosion_pooler.h"
#include "foundation/coins_explosion_target.h"

/// The balance box's own size. In a place of another size it scales to fit.
constexpr Vec2 kCoinBalanceSize{480, 96};

enum class CoinBalanceKind {
  Regular,  ///< Follows the balance, and has the button "shop".
  InShop,   ///< Follows the balance, with no button.
  Special,  ///< Shows what its owner writes, with no button.
};

CoinBalance& BuildCoinBalance(SceneObject& parent, const LayoutRect& place,
                              CoinBalanceKind kind = CoinBalanceKind::Regular);

/// Coins spring from the middle of `spawn` and fly to the middle of `destination`, which may lie under
/// another canvas. Add the burst after whatever they should fly over.
CoinsExplosionTarget& BuildCoinBurst(SceneObject& parent, SceneObject& destination,
                                     const LayoutRect& spawn = {});
/// The same into the coin of a balance box.
CoinsExplosionTarget& BuildCoinBurst(SceneObject& parent, CoinBalance& balance, const LayoutRect& spawn = {});

/// For the start scene; it keeps itself from there on.
CoinExplosionPooler& BuildCoinExplosionPooler(SceneObject& parent);
