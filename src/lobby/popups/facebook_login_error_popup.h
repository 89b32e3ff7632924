#pragma once

#include "foundation/standard_popup.h"

/// Says that a sign-in with Facebook has failed.
class FacebookLoginErrorPopup : public StandardPopup {
 public:
  static inline Ref<FacebookLoginErrorPopup> instance;

  /// Does nothing in a scene without this popup.
  static void Show();
  void CloseButtonPressed();
};
