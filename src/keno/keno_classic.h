#pragma once

#include "keno/base_game.h"

/// The plain round.
class KenoClassic : public BaseGame {
 public:
  KenoClassic() : BaseGame(GameModeType::Classic) {}
};
