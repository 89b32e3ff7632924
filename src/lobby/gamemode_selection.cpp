/*
 * Turns a press on a mode button into a scene change: the mode is stored in GameHandler first,
 * then the loader is sent to the live scene or to the one shared by the other modes. Creating the
 * component also marks live play as over.
 */
#include "lobby/gamemode_selection.h"

#include "foundation/audio_names.h"
#include "keno/game_handler.h"
#include "livekeno/live_keno_handler.h"
#include "livekeno/live_keno_server_adapter.h"
#include "lobby/loader.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/services.h"

void GamemodeSelection::OnCreate() {
  Services::Get<Device>().SetSleepTimeout(SleepTimeout::SystemSetting);
  LiveKenoHandler::liveGameplayActive = false;
}

void GamemodeSelection::OnStart() {
  float phase = 0;
  for (Animator* animator : moduleAnimators) {
    animator->Play("LobbyModuleHolderAnim", phase);
    // Each card starts 0.75 further into the loop than the one before (0, 0.75, 1.5), so
    // neighbours don't move in step.
    phase += 0.75f;
  }
}

void GamemodeSelection::OnModePressed(GameModeType mode) {
  Audio::Play(AudioNames::ButtonTap);
  Enter(mode);
}

void GamemodeSelection::Enter(GameModeType mode) {
  GameHandler::activeGameModeType = mode;
  if (mode == GameModeType::LiveKeno) {
    LiveKenoServerAdapter::GotServerTickets = false;
    Loader::GoTo(Loader::LoadTarget::LiveGame);
  } else {
    Loader::GoTo(Loader::LoadTarget::Game);
  }
}
