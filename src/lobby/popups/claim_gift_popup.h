#pragma once

#include "foundation/standard_popup.h"

/// Reminds a player who starts a game that the shop's free gift is ready, once for each gift.
class ClaimGiftPopup : public StandardPopup {
 public:
  static inline Ref<ClaimGiftPopup> instance;
  static inline bool wasShownThisSession = false;

  static void Show();
  void OnCollectPressed();

 private:
  void OnLateUpdate() override;
};
