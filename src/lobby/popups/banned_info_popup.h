#pragma once

#include "foundation/standard_popup.h"

/// Tells a banned player what the ban means, and whom to write to.
class BannedInfoPopup : public StandardPopup {
 public:
  static inline Ref<BannedInfoPopup> instance;

  static void Show() { instance->InternalShow(); }
  void ContactUsButtonPressed();
};
