#pragma once

#include "foundation/standard_popup.h"

/// Asks the player to turn notifications on, before the device does.
class NotificationsPopup : public StandardPopup {
 public:
  static inline Ref<NotificationsPopup> instance;
  /// The device's answer, which no platform reports.
  static inline bool AuthorizationGranted = true;
  static inline bool AuthorizationNotAsked = true;
  static inline bool AuthorizationDenied = false;

  static void Show() { instance->InternalShow(); }
  void OnNextPressed();
  void OnLaterPressed();

 private:
  void OnLateUpdate() override;
};

/// Tells the player what turning notifications off means.
class NotificationsDisabledInfoPopup : public StandardPopup {
 public:
  void Show() { InternalShow(); }
};
