/*
 * Repeats auto-plays in one mode, and logs the return of each run and the average over the runs.
 * `BeginRun` clears the counters; when an auto-play ends, `OnAutoPlayEnded` logs it, clears them
 * again and starts the next by itself, until the bet is refused or the simulator is switched off.
 */
#include "keno/debug/payout_simulator.h"

#include <fmt/format.h>

#include "foundation/globals_accessor.h"
#include "keno/base_game.h"
#include "keno/cash_logic.h"
#include "keno/game_handler.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/services.h"

namespace PayoutSimulator {
namespace {

/// In coins: the returns are right for two credits of a dollar.
constexpr double kAssumedStake = 200;

void ResetRun() {
  BaseGame::simulatorStartBalance = GlobalsAccessor::Cash();
  BaseGame::simulatorWins = 0;
}

void LogRun() {
  const double bet = BaseGame::simulatorGames * kAssumedStake;
  // Ten games assume a bet of 2000, so wins of 1900 give 95 percent.
  const double percent = BaseGame::simulatorWins / bet * 100;
  // Counted up first, so that the average below includes this run.
  const double sessions = ++BaseGame::simulatorSessions;
  BaseGame::simulatorTotalReturn += percent;
  Log::Info(
      fmt::format("Simulation: End -> Bet: {} Won: {} Return: {}", bet, BaseGame::simulatorWins, percent));
  Log::Info(fmt::format("Avg Return: {} Sessions: {}", BaseGame::simulatorTotalReturn / sessions, sessions));
}

}  // namespace

int BeginRun() {
  Log::Info(fmt::format("Simulation: Start Balance: {}", GlobalsAccessor::Cash()));
  ResetRun();
  return BaseGame::simulatorGames;
}

void OnAutoPlayEnded() {
  BaseGame& game = GameHandler::Game();
  if (!BaseGame::simulatorEnabled || game.type != GameModeType::DizovezuzMax) return;
  // The log reads the wins that the reset clears, so it comes first.
  LogRun();
  ResetRun();
  if (!CashLogic::ValidateBetAmount()) return;  // a refused run would end, and begin again, without end
  Services::Get<Device>().SetSleepTimeout(SleepTimeout::NeverSleep);
  game.StartAutoGames(BaseGame::simulatorGames);
}

Seconds Pause(float seconds) { return {BaseGame::simulatorEnabled ? 0 : seconds}; }

}  // namespace PayoutSimulator
