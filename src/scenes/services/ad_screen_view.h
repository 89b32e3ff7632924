#pragma once

#include "platform/ad_network.h"

/// The simulated network's ad: a full-screen card for one of the game's own modes, with a countdown.
class AdScreenView : public AdScreen {
 public:
  void Show(Showing showing) override;
};
