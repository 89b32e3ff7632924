/*
 * Loads the active mode's game, places it in the scene and prepares its hit count and bet step,
 * then watches the back key for the way to the lobby. Loading is asynchronous, so code that may
 * run before `CreateGame` must allow for an unset `activeGame`.
 */
#include "keno/game_handler.h"

#include <fmt/format.h>

#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "foundation/standard_popup.h"
#include "keno/base_game.h"
#include "keno/cash_logic.h"
#include "keno/cash_logic_ui.h"
#include "keno/game_top_ui.h"
#include "lobby/loader.h"
#include "lobby/profile/profile_popup.h"
#include "lobby/slide_panel.h"
#include "platform/audio.h"
#include "platform/frame_clock.h"
#include "platform/input.h"
#include "platform/resources.h"

namespace {

/// The back press that closes a popup must not also leave the game.
constexpr float kBackKeyRest = 0.5f;

void PlayMusic(GameModeType mode) {
  const bool live = mode == GameModeType::LiveKeno;
  const std::string_view wanted = live ? AudioNames::live_music : AudioNames::ambient01;
  // The other mode's track stops first; a wanted one that is already playing runs on without a
  // restart.
  Audio::Stop(live ? AudioNames::ambient01 : AudioNames::live_music);
  if (!Audio::IsPlaying(wanted)) Audio::Play(wanted);
}

}  // namespace

std::string GameHandler::TemplatePath(GameModeType mode) {
  // A mode named X gives `X/KenoXGameInstance`.
  return fmt::format("{0}/Keno{0}GameInstance", ToString(mode));
}

// Needs a game to be there; test `activeGame` first where it may still be loading.
BaseGame& GameHandler::Game() { return *activeGame; }

bool GameHandler::IsBonusGameMode() { return activeGame && HasFreeGames(activeGame->type); }

void GameHandler::OnCreate() {
  instance = this;
  LoadTemplateFromResources();
  PlayMusic(activeGameModeType);
}

void GameHandler::OnEnable() {
  ListenWhileEnabled(CashLogicUI::OnCashlogicUIInit, &GameHandler::InitializeBetIncrement);
}

void GameHandler::LoadTemplateFromResources() {
  // Live Keno loads no template, so it counts as loaded at once and does not reach `CreateGame`.
  hasLoadedGameInstance = activeGameModeType == GameModeType::LiveKeno;
  if (hasLoadedGameInstance) return;
  Resources::LoadTemplateAsync(this, TemplatePath(activeGameModeType),
                               [this](const Template& loaded) { CreateGame(loaded); });
}

void GameHandler::CreateGame(const Template& gamemodeTemplate) {
  hasLoadedGameInstance = true;
  // Set before `Init`, which dereferences it.
  activeGame = gamemodeHolder->Instantiate(gamemodeTemplate).GetInChildren<BaseGame>();
  Init();
}

void GameHandler::Init() {
  OnMarksUpdated.Invoke();
  activeGame->currHits = -1;
  OnResetHitCounter.Invoke(0);
  InitializeBetIncrement();
}

void GameHandler::InitializeBetIncrement() {
  GlobalsAccessor::SetBetIncrement(CashLogic::StoredBetIncrement(activeGameModeType));
}

void GameHandler::OnLateUpdate() {
  if (SlidePanel::IsActive || StandardPopup::AnyPopupOpen() || ProfilePopup::IsActive()) {
    // Refilled in every frame with something open, so the back key counts again half a second
    // after the last popup has closed.
    closeViaEscapeTimer = kBackKeyRest;
    return;
  }
  if (closeViaEscapeTimer > 0) closeViaEscapeTimer -= FrameClock::DeltaTime();
  if (closeViaEscapeTimer > 0 || goHomeCalled || !GameTopUI::buttonsEnabled || !Input::BackHeld()) return;
  // A key held over many frames asks for the lobby once.
  goHomeCalled = true;
  Loader::GoTo(Loader::LoadTarget::Lobby);
}
