#pragma once

#include "foundation/standard_popup.h"

/// Leads to the privacy policy and, for a player in the EU, to the consent.
class PrivacyPopup : public StandardPopup {
 public:
  static inline Ref<PrivacyPopup> instance;

  SceneObject* privacySettingButton = nullptr;
  SceneObject* deleteButton = nullptr;

  static void Show();
  void HideDeleteButton() const;

  static void PrivacyPolicyPressed();
  static void ConsentSettingsPressed();
  static void DeleteAccountPressed();

 private:
  void Init() const;
  void OnLateUpdate() override;
};
