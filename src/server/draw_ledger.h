#pragma once

#include <map>

#include "server/database.h"
#include "server/standings.h"

namespace server {

struct SettledDraw {
  Balls balls;
  /// The jackpots as they stand after this draw, and so what the next draw's tickets play for.
  Jackpots jackpots;
};

/// The stored tickets and draws. A draw is settled when it is first needed, and never changes afterwards.
/// Only draws with tickets depend on each other, so the empty ones in between cost nothing until asked for.
class DrawLedger {
 public:
  DrawLedger(Database& db, const DrawSource& source, Time now);

  /// Gives a new data file the draws before its start, which a game asks for at once.
  void Open();

  int NextDraw() const { return nextDraw; }
  /// False for a draw from before the data file existed.
  bool Covers(int drawId);
  bool IsSettled(int drawId);

  /// A draw whose time has passed.
  SettledDraw Settled(int drawId);
  /// Settles every draw that has tickets and whose time has passed.
  void SettleDue();

  /// By slot.
  std::map<int, Ticket> TicketsOf(const std::string& player, int drawId);
  void Enter(const std::string& player, int drawId, int slot, const Ticket& ticket);

 private:
  std::optional<SettledDraw> Find(int drawId);
  SettledDraw FindOrSettleEmpty(int drawId);
  void SettleWithTickets(int drawId);
  std::vector<Entrant> EntrantsOf(int drawId);
  void RecordBallWinners(int drawId, int ball, const std::vector<Standing>& standings);
  void RecordDayWinners(int drawId, const std::vector<Standing>& standings);
  void Store(int drawId, const SettledDraw& draw);

  Database& db;
  const DrawSource& source;
  int nextDraw;
};

}  // namespace server
