#include "lobby/lobby_initializer.h"

#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "lobby/popups/welcome_bonus_popup.h"
#include "platform/audio.h"

void LobbyInitializer::OnEnable() {
  if (!Audio::IsPlaying(AudioNames::ambient01)) Audio::Play(AudioNames::ambient01);
  Audio::Stop(AudioNames::live_music);
}

void LobbyInitializer::OnStart() {
  // TODO(wire): NotificationManager::RequestNotificationPermission, if GlobalsAccessor::NotificationsOn
  // TODO(wire): LocalNotifications::ScheduleNotifications
  StartRoutine(AskForAppTracking());
  if (WillReceiveStartingCash || GlobalsAccessor::StartingCoinsOnHold()) {
    WelcomeBonusPopup::Show();
  } else {
    userReturnedToLobbyEver = true;
  }
}

Routine LobbyInitializer::AskForAppTracking() {
  co_await Seconds{0.5f};
  // TODO(wire): IOSAppTrackingTool::RequestPermission
}
