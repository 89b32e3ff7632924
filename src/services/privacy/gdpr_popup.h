#pragma once

#include "foundation/standard_popup.h"

/// Lets a player in the EU allow or decline personalised ads and analytics.
class GDPRPopup : public StandardPopup {
 public:
  static inline Ref<GDPRPopup> instance;

  static bool IsActive() { return instance && instance->SceneObjectActive(); }
  /// Except from the settings, it opens only for a player who has not been asked.
  static void Show(bool fromSettings);

  void AllowButtonPressed();
  void DeclineButtonPressed();
  /// Counts as a no for a player who has not been asked.
  void CloseButtonPressed();
  static void PrivacyPolicyURLButtonPressed();

  void OnCloseButtonPressed() override { CloseButtonPressed(); }

 private:
  void OnLateUpdate() override;
};
