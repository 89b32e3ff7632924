/*
 * Sets up the lobby when it appears: ambient music replaces the live track, notifications are
 * scheduled, and the tracking prompt follows on its own routine. Then one of two paths is taken.
 * Starting coins that are due or on hold bring up the welcome popup; otherwise an unclaimed wheel
 * spin and a saved round are paid.
 */
#include "lobby/lobby_initializer.h"

#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "keno/unpaid_round.h"
#include "lobby/popups/welcome_bonus_popup.h"
#include "lobby/wheel/daily_bonus_wheel_overlay.h"
#include "platform/audio.h"
#include "services/notifications/local_notifications.h"
#include "services/privacy/ios_app_tracking_tool.h"
#include "services/zoz.h"

void LobbyInitializer::OnEnable() {
  // The check lets a track that is already playing run on instead of starting it again.
  if (!Audio::IsPlaying(AudioNames::ambient01)) Audio::Play(AudioNames::ambient01);
  Audio::Stop(AudioNames::live_music);
}

void LobbyInitializer::OnStart() {
  if (GlobalsAccessor::NotificationsOn()) ZOZ::notifications.RequestNotificationPermission();
  LocalNotifications::ScheduleNotifications();
  StartRoutine(AskForAppTracking());
  if (WillReceiveStartingCash || GlobalsAccessor::StartingCoinsOnHold()) {
    WelcomeBonusPopup::Show();
  } else {
    // Set only on this path, so a visit that shows the welcome bonus doesn't count as a return.
    userReturnedToLobbyEver = true;
    DailyBonusWheelOverlay::PayUnclaimedSpin();
    UnpaidRound::PaySaved();
  }
}

Routine LobbyInitializer::AskForAppTracking() {
  co_await Seconds{0.5f};
  IOSAppTrackingTool::RequestPermission();
}
