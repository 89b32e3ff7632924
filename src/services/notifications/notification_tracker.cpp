/*
 * Looks for a launch intent that asks for Live Keno and enters that mode once the draw requests
 * have finished. The intent is read at the start and on a return to the app, which only sets a
 * flag. LiveKenoGameReady later acts on that flag.
 */
#include "services/notifications/notification_tracker.h"

#include "foundation/singleton.h"
#include "livekeno/live_keno_handler.h"
#include "lobby/gamemode_selection.h"
#include "lobby/loader.h"
#include "platform/device.h"
#include "platform/services.h"

void NotificationTracker::OnCreate() { BecomeSingleton(instance, this); }

void NotificationTracker::OnEnable() {
  ListenWhileEnabled(LiveKenoHandler::OnAllDrawRequestsFinished, &NotificationTracker::LiveKenoGameReady);
}

void NotificationTracker::OnPause(bool isPaused) {
  if (!isPaused) CheckForClickedNotification();
}

void NotificationTracker::CheckForClickedNotification() {
  shouldOpenLiveKeno = false;
  GetAndroidIntent();
}

void NotificationTracker::GetAndroidIntent() {
  // The launch intent stays the same for the whole process, and a return to the app is no new launch.
  if (isLaunchIntentUsed) return;
  const auto& extras = Services::Get<Device>().info.launchExtras;
  if (const auto extra = extras.find("openlivekeno"); extra != extras.end())
    shouldOpenLiveKeno = extra->second == "yes";
}

bool NotificationTracker::IsLeveKenoScene() {
  return SceneManager::ActiveSceneName() == Loader::SceneName(Loader::LoadTarget::LiveGame);
}

void NotificationTracker::LiveKenoGameReady() {
  // The scene check comes first, so inside Live Keno the request stays pending. Elsewhere the
  // exchange clears the flag as it reads it.
  if (IsLeveKenoScene() || !std::exchange(shouldOpenLiveKeno, false)) return;
  // Without this, the next return to the app would set the flag again from the same extra.
  isLaunchIntentUsed = true;
  GamemodeSelection::Enter(GameModeType::LiveKeno);
}
