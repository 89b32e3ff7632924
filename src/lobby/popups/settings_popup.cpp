/*
 * Shows the settings as labels, changes them through the global accessors and redraws them after
 * each change. Notifications take a longer path, because they also need the system's permission: a
 * press can leave a flag set, and a later update completes the switch once the grant is seen. When
 * the panel has closed, the preferences are uploaded.
 */
#include "lobby/popups/settings_popup.h"

#include <algorithm>

#include "backend/playfab_data_sync.h"
#include "backend/playfab_facebook.h"
#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "foundation/haptic_feedback_controller.h"
#include "keno/debug/debug_menu.h"
#include "lobby/feedback_mail.h"
#include "lobby/slide_panel.h"
#include "platform/audio.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/frame_clock.h"
#include "platform/image.h"
#include "platform/services.h"
#include "platform/text.h"
#include "services/notifications/local_notifications.h"
#include "services/notifications/notifications_popup.h"
#include "services/privacy/privacy_popup.h"
#include "services/zoz.h"

namespace {

constexpr const char* onString = "<color=#00ff67>ON</color>";
constexpr const char* offString = "<color=#a8dee2>OFF</color>";

std::string Labelled(const std::string& prefix, bool on) { return prefix + (on ? onString : offString); }

// Marks the permission popup as seen before asking, so that a later press to switch on takes the
// waiting branch of OnNotificationsPressed.
void RequestPermission() {
  GlobalsAccessor::SetHasSeenNotificationsPopup(true);
  ZOZ::notifications.RequestNotificationPermission();
}

}  // namespace

void SettingsPopup::Show() {
  OnInteruptBlinking.Invoke();
  OnMessageHide.Invoke();
  instance->InternalShow();
  instance->appleButton->SetActive(Services::Get<Device>().info.platform == DevicePlatform::IOS);
  instance->ShowValues();
}

void SettingsPopup::OnActivated() {
  SlidingPopup::OnActivated();
  // Changes made in one visit go up together once the panel has closed.
  ListenWhileEnabled(slidePanel->OnClosed, [] { PlayFabDataSync::UploadPlayerPrefKeys(true); });
}

void SettingsPopup::ShowValues() const {
  soundButtonText->SetText(Labelled("SOUND: ", GlobalsAccessor::SoundOn()));
  ambientButtonText->SetText(Labelled("AMBIENT: ", GlobalsAccessor::AmbientOn()));
  hapticsButtonText->SetText(Labelled("HAPTICS: ", GlobalsAccessor::HapticFeedbackOn()));
  notificationsButtonText->SetText(Labelled("NOTIFICATIONS: ", GlobalsAccessor::NotificationsOn()));
  performanceButtonText->SetText(Labelled("HIGH PERFORMANCE: ", GlobalsAccessor::HighPerformanceMode()));
  hapticsButton->SetActive(HapticFeedbackController::IsSupported());
  // The clamp keeps the index inside the three icons: speeds 1 to 3 give 0 to 2, and a stored 0 or
  // 7 still finds a picture.
  speedIcon->picture = speedIconSprites[std::clamp(GlobalsAccessor::GameSpeed(), 1, 3) - 1];
  // Made literal so that the id's characters are not read as rich-text tags.
  playfabID->SetText(RichText::Literal(GlobalsAccessor::RecentPlayFabID()));
  gameVersion->SetText("v" + std::string(Config::AppVersion()));
}

// Takes a setting's getter and setter, so that one method serves the plain on/off settings. A
// setting with further effects adds them after the call, as the performance mode does.
void SettingsPopup::Toggle(bool (*get)(), void (*set)(bool)) const {
  Audio::Play(AudioNames::ButtonTap);
  set(!get());
  ShowValues();
}

void SettingsPopup::OnSoundPressed() { Toggle(GlobalsAccessor::SoundOn, GlobalsAccessor::SetSoundOn); }

void SettingsPopup::OnAmbientPressed() { Toggle(GlobalsAccessor::AmbientOn, GlobalsAccessor::SetAmbientOn); }

void SettingsPopup::OnHapticsPressed() {
  Toggle(GlobalsAccessor::HapticFeedbackOn, GlobalsAccessor::SetHapticFeedbackOn);
}

void SettingsPopup::OnHighPerformancePressed() {
  Toggle(GlobalsAccessor::HighPerformanceMode, GlobalsAccessor::SetHighPerformanceMode);
  // Reads the mode back after the toggle and applies it to the running game: 60 when on, 30 when
  // off.
  FrameClock::targetFrameRate = GlobalsAccessor::HighPerformanceMode() ? 60 : 30;
}

void SettingsPopup::OnSpeedPressed() {
  Audio::Play(AudioNames::ButtonTap);
  const int speed = GlobalsAccessor::GameSpeed();
  // Cycles through 1, 2, 3 and back to 1; a stored value above 3 also returns to 1.
  GlobalsAccessor::SetGameSpeed(speed <= 2 ? speed + 1 : 1);
  ShowValues();
}

void SettingsPopup::OnNotificationsPressed() {
  Audio::Play(AudioNames::ButtonTap);
  if (GlobalsAccessor::NotificationsOn()) {
    GlobalsAccessor::SetNotificationsOn(false);
    ZOZ::notifications.RevokeNotificationPermission();
    // Notifications already scheduled would outlast the changed setting, so they are cancelled
    // too.
    LocalNotifications::CancelNotifications();
    notificationsDisabledInfoPopup->Show();
  } else if (GlobalsAccessor::HasSeenNotificationsPopup()) {
    // The setting stays off until OnUpdate sees the grant. After a denial no new request is made,
    // but the wait still begins.
    waitForNotificationResponse = true;
    if (!NotificationsPopup::AuthorizationDenied) RequestPermission();
  } else {
    RequestPermission();
    SwitchNotificationsOn();
  }
  ShowValues();
}

void SettingsPopup::OnUpdate() {
  // The grant alone is not enough: without a pending press, a player who has switched
  // notifications off would get them back at the next update.
  if (!waitForNotificationResponse || !NotificationsPopup::AuthorizationGranted) return;
  waitForNotificationResponse = false;
  SwitchNotificationsOn();
}

void SettingsPopup::SwitchNotificationsOn() const {
  GlobalsAccessor::SetNotificationsOn(true);
  LocalNotifications::ScheduleNotifications();
  // Needed for the delayed path, where no button handler follows to redraw the labels.
  ShowValues();
}

// The argument is a configuration key, not an address.
void SettingsPopup::OpenLink(std::string_view setting) {
  Audio::Play(AudioNames::ButtonTap);
  Services::Get<Device>().OpenUrl(Config::Get(setting));
}

void SettingsPopup::OnSendFeedbackPressed() {
  Audio::Play(AudioNames::ButtonTap);
  FeedbackMail::Open(GlobalsAccessor::RecentPlayFabID());
}

void SettingsPopup::OnPrivacySettingsPressed() {
  Audio::Play(AudioNames::ButtonTap);
  PrivacyPopup::Show();
}

void SettingsPopup::OnDebugPressed() {
  Audio::Play(AudioNames::ButtonTap);
  Hide();
  DebugMenu::Show();
}

void SettingsPopup::OnLogoutPressed() {
  Audio::Play(AudioNames::ButtonTap);
  PlayFabFacebook::Logout();
  GlobalsAccessor::SetFacebookLogged(false);
  fbButton->SetActive(true);
}
