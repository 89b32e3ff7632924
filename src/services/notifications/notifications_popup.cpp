/*
 * Handles the two answers: next switches notifications on, asks for the permission and schedules
 * them, while later, or the back key, only closes the popup.
 */
#include "services/notifications/notifications_popup.h"

#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "services/notifications/local_notifications.h"
#include "services/zoz.h"

void NotificationsPopup::OnNextPressed() {
  Audio::Play(AudioNames::ButtonTap);
  // Must come first: the permission request and the scheduling both return at once while
  // notifications are off.
  GlobalsAccessor::SetNotificationsOn(true);
  ZOZ::notifications.RequestNotificationPermission();
  LocalNotifications::ScheduleNotifications();
  Hide();
}

void NotificationsPopup::OnLaterPressed() {
  Audio::Play(AudioNames::ButtonTap);
  Hide();
}

void NotificationsPopup::OnLateUpdate() {
  if (Input::BackHeld()) OnLaterPressed();
}
