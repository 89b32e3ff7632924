/*
 * Chooses between the daily bonus wheel and the event that starts gifts and offers. Each request
 * stores the time away, then asks for the server time, whose arrival triggers the decision;
 * offline the decision is made at once. One instance outlives scene changes, and later ones pass
 * their request to it and destroy themselves.
 */
#include "lobby/application_initialize_handler.h"

#include "backend/login_handler.h"
#include "backend/playfab_login.h"
#include "foundation/globals_accessor.h"
#include "foundation/qb_network.h"
#include "foundation/qb_time.h"
#include "lobby/lobby_initializer.h"
#include "lobby/wheel/daily_bonus_wheel_overlay.h"
#include "lobby/wheel/login_rewards_handler.h"
#include "platform/audio.h"
#include "platform/scene_object.h"

namespace {

/// Seconds away up to which a return does not interrupt the player with the wheel.
constexpr double kShortAbsence = 120;

void ApplyVolumes() {
  Audio::SetCategoryVolume("Music", GlobalsAccessor::MusicVolume());
  Audio::SetCategoryVolume("Sound", GlobalsAccessor::SoundVolume());
}

}  // namespace

void ApplicationInitializeHandler::OnEnable() {
  ListenWhileEnabled(QBTime::OnGotServerTime, &ApplicationInitializeHandler::ServerTimeReceived);
}

void ApplicationInitializeHandler::OnStart() {
  if (instance) {
    // Disabled before the request below, so that this copy's listener does not answer the server
    // time as well and decide twice.
    SetEnabled(false);
    Object().Destroy();
    instance->ApplicationFocus(-1);
    return;
  }
  instance = this;
  Object().KeepAcrossScenes();
  ApplyVolumes();
  ApplicationFocus(-1);
  LoginHandler::OnApplicationFocusHandled.AddListener(this, &ApplicationInitializeHandler::ApplicationFocus);
}

void ApplicationInitializeHandler::ApplicationFocus(double secondsAway) {
  offlineTime = secondsAway;
  if (QBNetwork::InternetReachable) {
    QBTime::GetServerTime();
  } else {
    ServerTimeReceived();
  }
}

bool ApplicationInitializeHandler::IsWheelDue() const {
  // An absence of 120 seconds counts as short and one of 121 does not. The -1 of a request without
  // an absence is not short either, so it does not hold the wheel back.
  const bool shortAbsence = offlineTime >= 0 && offlineTime <= kShortAbsence;
  const bool settledIn = !LobbyInitializer::IsFirstStart && LobbyInitializer::userReturnedToLobbyEver &&
                         !LobbyInitializer::WillReceiveStartingCash;
  const bool online =
      QBNetwork::InternetReachable && PlayFabLogin::IsLoggedIn && LoginHandler::triedToLoadFromCloud;
  return online && settledIn && !shortAbsence && LoginRewardsHandler::CanClaimReward();
}

void ApplicationInitializeHandler::ServerTimeReceived() const {
  if (IsWheelDue()) {
    DailyBonusWheelOverlay::Show();
  } else {
    StartGrabEventHandler();
  }
  // Cleared only after `IsWheelDue` has read it, so a decision made while it is set goes to the
  // gifts and offers.
  LobbyInitializer::IsFirstStart = false;
  ApplyVolumes();
}
