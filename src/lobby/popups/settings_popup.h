/*
 * Holds the settings panel's labels, icons and button handlers. The handlers share private helpers
 * for toggling a value, opening a configured link and redrawing, and one flag carries a
 * notification request from the press to a later update.
 */
#pragma once

#include <array>

#include "lobby/popups/sliding_popup.h"
#include "platform/picture.h"

class Image;
class NotificationsDisabledInfoPopup;
class Text;

/// The settings panel. Closing it saves the settings to the cloud.
class SettingsPopup : public SlidingPopup {
 public:
  static inline Ref<SettingsPopup> instance;
  // Show raises this and OnMessageHide before the panel opens.
  static inline Event<> OnInteruptBlinking;
  static inline Event<> OnMessageHide;

  Text* soundButtonText = nullptr;
  Text* ambientButtonText = nullptr;
  Text* hapticsButtonText = nullptr;
  Text* notificationsButtonText = nullptr;
  Text* performanceButtonText = nullptr;
  SceneObject* hapticsButton = nullptr;
  Image* speedIcon = nullptr;
  // Ordered by speed: the first picture is for speed 1, the last for 3.
  std::array<PictureRef, 3> speedIconSprites;
  Text* playfabID = nullptr;
  Text* gameVersion = nullptr;
  SceneObject* fbButton = nullptr;
  SceneObject* appleButton = nullptr;
  NotificationsDisabledInfoPopup* notificationsDisabledInfoPopup = nullptr;

  static void Show();

  void OnSoundPressed();
  void OnAmbientPressed();
  void OnHapticsPressed();
  void OnNotificationsPressed();
  void OnSpeedPressed();
  void OnHighPerformancePressed();
  void OnSendFeedbackPressed();
  void OnTwitterPressed() { OpenLink("links.twitter"); }
  void OnFacebookPressed() { OpenLink("links.facebook"); }
  void OnRateUsPressed() { OpenLink("links.rateUs"); }
  void OnPrivacySettingsPressed();
  void OnDebugPressed();
  void OnLogoutPressed();

 private:
  void OnActivated() override;
  void OnUpdate() override;
  // Plain function pointers: static accessors fit, a capturing lambda does not.
  void Toggle(bool (*get)(), void (*set)(bool)) const;
  void SwitchNotificationsOn() const;
  void ShowValues() const;
  static void OpenLink(std::string_view setting);

  // Set by a press that must wait for permission, and cleared by OnUpdate when the grant arrives.
  bool waitForNotificationResponse = false;
};
