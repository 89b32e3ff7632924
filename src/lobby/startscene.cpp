#include "lobby/startscene.h"

#include "backend/login_handler.h"
#include "backend/playfab_login.h"
#include "backend/playfab_user_data.h"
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
  ListenWhileEnabled(LoginHandler::OnApplicationFocusHandled, &Startscene::OnUserLoggedIn);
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
  startscenePlayfabLogin->DoInitialLogin();
}

void Startscene::OnUserLoggedIn() {
  if (const std::string& id = PlayFabUserData::PlayFabId; !id.empty()) {  // an offline start has none
    GlobalsAccessor::SetLastUsedPlayfabID(id);
    ShowVersion(" \n" + id);
  }
  if (!std::exchange(leaving, true)) StartRoutine(StartLoad());
}

Routine Startscene::StartLoad() {
  co_await NextFrame{};
  GlobalsAccessor::SetAppStarts(GlobalsAccessor::AppStarts() + 1);
  const bool isFirstStart = GlobalsAccessor::AppStarts() == 1;
  if (isFirstStart) {
    GlobalsAccessor::SetGameSpeed(2);
    PlayFabLogin::SetLoginWithAndroid(true);
    LobbyInitializer::IsFirstStart = true;
    LobbyInitializer::WillReceiveStartingCash = true;
    // Stored with the count, so that a game that ends before the lobby is up still owes the bonus.
    GlobalsAccessor::SetStartingCoinsOnHold(true);
  }
  LobbyInitializer::userReturnedToLobbyEver = !isFirstStart;
  // A change of scene under way (the cloud save chosen in the merge dialogue) leads to the lobby already. A
  // load of our own beside it would leave a second lobby once the change's own load has run.
  if (Loader::IsChanging()) co_return;
  Loader::isLobbyScene = true;
  SceneManager::LoadScene(Loader::SceneName(Loader::LoadTarget::Lobby));
}

void Startscene::OnContactUsPressed() {
  Audio::Play(AudioNames::ButtonTap);
  FeedbackMail::Open(PlayFabUserData::PlayFabId);
}
