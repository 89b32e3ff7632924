#pragma once

#include <array>

#include "platform/picture.h"

/// Chooses a picture for an amount of coins.
namespace CoinIconIdSelector {

/// One picture for each coin pack, from the smallest.
using Icons = std::array<PictureRef, 6>;

/// The index of the coin pack that is nearest to the amount; of two, the smaller.
int GetId(double coins);

}  // namespace CoinIconIdSelector
