#pragma once

#include <array>
#include <string>
#include <vector>

#include "livekeno/live_keno_records.h"
#include "platform/component.h"

/// Keeps the three jackpots as they are shown, climbing from one draw's amounts to the next, and the list of
/// their winners. The first one stays for the process; a later one refreshes the list.
class JackpotHandler : public Component {
 public:
  static inline Ref<JackpotHandler> instance;
  static inline Event<> OnJackpotLeaderboardReceived;
  static inline Event<> OnJackpotClaimed;

  /// The newest first.
  static inline std::vector<JackpotWinnerData> jackpotWinners;
  /// While set, the next leaderboard announces its newest entry.
  static inline bool playerJustWonJackpot = false;

  static bool hasReceivedJackpotData() { return receivedFirstJackpotData; }
  static bool hasReceivedJackpotLeaderboard() { return receivedLeaderboard; }

  /// In coins; 0 before the first amounts have come.
  static double GetCurrentJackpot(JackpotType type) { return TierOf(type).current; }
  static double GetOldJackpot(JackpotType type) { return TierOf(type).old; }

  static void LoadJackpotLeaderboard();
  /// The largest wins first.
  static std::vector<JackpotWinnerData> GetTopPlayers(int count);

  static std::string AddJackpotStyle(const std::string& text, JackpotType type);
  /// "Minor", "Major" or "Grand"; the digits of any other value.
  static std::string TierName(JackpotType type);
  /// The name in capitals, in the tier's style, with `suffix` after it.
  static std::string TierTag(JackpotType type, const std::string& suffix = "");

 private:
  struct Tier {
    double old;  // where the climb began
    double current;
    double latest;  // the server's amount
  };

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  static void JackpotDataReceived(int drawID, const JackpotValues& values);
  static void JackpotLeaderboardReceived(const GetJackpotLeaderboardResponse& response);
  static Tier& TierOf(JackpotType type);

  static inline std::array<Tier, 3> tiers{};
  static inline float timeCounter = 0;
  static inline bool receivedFirstJackpotData = false;
  static inline bool receivedLeaderboard = false;
};
