/*
 * Checks once a frame until no round or bonus game is running, and then loads the lobby.
 */
#include "backend/lobby_return.h"

#include "foundation/routine_helper.h"
#include "keno/base_game.h"
#include "lobby/loader.h"

namespace {

Routine ReturnWhenIdle() {
  while (Loader::isGameScene && (BaseGame::IsGameActive || BaseGame::IsBonusGame)) co_await NextFrame{};
  if (Loader::isGameScene) Loader::GoTo(Loader::LoadTarget::Lobby);
}

}  // namespace

void ReturnToLobbyBetweenRounds() {
  // Shared by all calls, so that repeated requests start no second wait.
  static RoutineHandle waiting;
  if (!waiting.IsRunning()) waiting = RoutineHelper::StartGlobalRoutine(ReturnWhenIdle());
}
