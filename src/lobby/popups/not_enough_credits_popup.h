#pragma once

#include "foundation/standard_popup.h"

/// The lobby's notice that the player is out of coins.
class NotEnoughCreditsPopup : public StandardPopup {
 public:
  static inline Ref<NotEnoughCreditsPopup> instance;

  static void Show();
};
