#pragma once

#include "foundation/standard_popup.h"

/// Hands a new player the starting coins. It comes back at every lobby start until they are claimed.
class WelcomeBonusPopup : public StandardPopup {
 public:
  static constexpr double kCoins = 10'000;
  static inline Ref<WelcomeBonusPopup> instance;

  static void Show();
  void ClaimButtonPressed();

 private:
  void InternalShow() override;
};
