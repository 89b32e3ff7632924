#pragma once

#include <string>
#include <vector>

#include "platform/date_time.h"
#include "protocol/live_keno_rules.h"

// What the Live Keno server sends and takes. Fields are named as on the wire; amounts are coins, times UTC.

using protocol::JackpotType;

struct DrawTimestamp {
  int drawID = 0;
  DateTime timestamp;
};

struct LiveKenoWinnerData {
  std::string playfabID;
  std::string username;
  std::string avatar;
  double win = 0;  ///< Of the ticket that made `hits`.
  int hits = 0;
  double totalWin = 0;
};

/// One drawn ball, and who is winning as of it.
struct LiveKenoDrawRound {
  int roundNumber = 0;  ///< The ball's number.
  std::vector<LiveKenoWinnerData> winners;

  bool hasWinners() const { return !winners.empty(); }
};

struct JackpotValues {
  double minorJackpot = 0;
  double majorJackpot = 0;
  double grandJackpot = 0;

  double Of(JackpotType type) const;
};

struct LiveKenoDrawOutcome {
  int drawID = 0;
  std::vector<LiveKenoDrawRound> roundsList;  ///< In draw order; empty until the draw has taken place.
  JackpotValues jackpotValues;                ///< After this draw: what the next one is played for.

  std::vector<int> Numbers() const;
};

struct JackpotWinnerData {
  std::string playfabID;
  std::string username;
  std::string avatar;
  double winamount = 0;
  DateTime windate;
  JackpotType jackpottype = JackpotType::Minor;
  std::string gameMode;

  /// How long ago, by the device's own clock: "2d ago", "5m ago" or "now".
  std::string GetTimeSpanString() const;
};

struct GetJackpotLeaderboardResponse {
  std::vector<JackpotWinnerData> winnersList;
};

struct TicketEntry {
  std::string ticketID;
  std::vector<int> ticketNumbers;
  double bet = 0;
  bool isDebugTicket = false;

  std::string DebugOutput() const;
};
