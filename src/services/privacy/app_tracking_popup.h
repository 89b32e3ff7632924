#pragma once

#include "foundation/standard_popup.h"

/// Explains the app-tracking question before the device asks it, and records each showing.
class AppTrackingPopup : public StandardPopup {
 public:
  static inline Ref<AppTrackingPopup> instance;

  static void Show();
  void OnNextPressed();

 private:
  static void Init();
};
