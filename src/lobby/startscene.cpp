#include "lobby/startscene.h"

#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "foundation/qb_player_prefs.h"
#include "lobby/feedback_mail.h"
#include "lobby/loader.h"
#include "lobby/lobby_initializer.h"
#include "platform/attribution_service.h"
#include "platform/audio.h"
#include "platform/config.h"
#include "platform/frame_clock.h"
#include "platform/log.h"
#include "platform/scene_manager.h"
#include "platform/services.h"
#include "platform/text.h"

void Startscene::OnEnable() {
  // TODO(wire): LoginHandler::OnApplicationFocusHandled, to OnUserLoggedIn
}

void Startscene::OnStart() {
  Quillbrook::Utils::QBPlayerPrefs::DecryptAES("aaa");  // sets the cipher up before anything waits for it
  FrameClock::targetFrameRate = GlobalsAccessor::HighPerformanceMode() ? 60 : 30;
  InitAdjust();
  const std::string lastId = GlobalsAccessor::LastUsedPlayfabID();
  ShowVersion(lastId.empty() ? "" : " \n" + lastId);
  StartRoutine(LoginWithDelay());
}

void Startscene::InitAdjust() {
  Services::Get<AttributionService>().Start({.appToken = Config::Get("attribution.appToken"),
                                             .environment = AttributionConfig::Environment::Production,
                                             .verbose = true,
                                             .log = Log::Info,
                                             .eventBuffering = true,
                                             .sendInBackground = false,
                                             .launchDeferredDeeplink = true});
}

void Startscene::ShowVersion(const std::string& idLine) const {
  if (playfabIDText) playfabIDText->SetText("v" + std::string(Config::AppVersion()) + idLine);
}

Routine Startscene::LoginWithDelay() {
  GlobalsAccessor::SetDoUpload(false);
  for (const auto& property : GlobalsAccessor::Properties()) {
    property.rewrite();
    co_await NextFrame{};
  }
  GlobalsAccessor::SetUsingEncryption(true);
  GlobalsAccessor::SetDoUpload(true);
  co_await Seconds{0.2f};
  OnUserLoggedIn();  // TODO(wire): LoginHandler::DoInitialLogin, on startscenePlayfabLogin, in place of this
}

void Startscene::OnUserLoggedIn() {
  // TODO(wire): PlayFabUserData::PlayFabId, into LastUsedPlayfabID and ShowVersion(" \n" + id)
  if (!std::exchange(leaving, true)) StartRoutine(StartLoad());
}

Routine Startscene::StartLoad() {
  co_await NextFrame{};
  GlobalsAccessor::SetAppStarts(GlobalsAccessor::AppStarts() + 1);
  const bool isFirstStart = GlobalsAccessor::AppStarts() == 1;
  if (isFirstStart) {
    GlobalsAccessor::SetGameSpeed(2);
    // TODO(wire): PlayFabLogin::SetLoginWithAndroid(true)
    LobbyInitializer::IsFirstStart = true;
    LobbyInitializer::WillReceiveStartingCash = true;
    // Stored with the count, so that a game that ends before the lobby is up still owes the bonus.
    GlobalsAccessor::SetStartingCoinsOnHold(true);
  }
  LobbyInitializer::userReturnedToLobbyEver = !isFirstStart;
  Loader::isLobbyScene = true;
  SceneManager::LoadScene(Loader::SceneName(Loader::LoadTarget::Lobby));
}

void Startscene::OnContactUsPressed() {
  Audio::Play(AudioNames::ButtonTap);
  FeedbackMail::Open("");  // TODO(wire): PlayFabUserData::PlayFabId
}
