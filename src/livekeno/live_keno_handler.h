#pragma once

#include <map>
#include <string>
#include <vector>

#include "livekeno/live_keno_records.h"
#include "platform/component.h"

/// The draw clock: tells where the shared draw stands, fetches each outcome when its time has passed, and
/// keeps the outcomes. The first one stays for the process; a later one has it refresh the timetable.
class LiveKenoHandler : public Component {
 public:
  static constexpr int maxTicketAmount = protocol::kMaxTicketsPerDraw;

  static inline Event<> OnAllDrawRequestsFinished;
  /// The clock begins to ask for the outcome of a draw whose time has just passed.
  static inline Event<> OnRoundStartRequest;

  static inline Ref<LiveKenoHandler> instance;

  // These three move on only with a timetable, `GetLatestDrawID` (the time alone) or the live scene.
  static inline int lastDrawID = -1;
  static inline int nextDrawID = -1;
  static inline DateTime nextDrawTime;

  // By draw id.
  static inline std::map<int, std::vector<int>> drawNumbersSets;
  static inline std::map<int, std::vector<LiveKenoDrawRound>> outcomeSets;
  /// The jackpots after each draw: a ticket of draw N is paid from the entry of N - 1.
  static inline std::map<int, JackpotValues> jackpotValueSets;

  /// An outcome was asked for, and not all that were have arrived since.
  static inline bool IsRequestingNumbers = false;
  /// The live scene is in use.
  static inline bool liveGameplayActive = false;
  /// The player is among the winners of the last played draw and has not claimed.
  static inline bool hasUnclaimedWinnings = false;

  /// During a show the draw that is shown, and in the break the next one; with `ignoreTime` always the one
  /// that took place last. While no future draw is known, the last that was.
  static int GetLatestDrawID(bool ignoreTime);
  /// Seconds until `nextDrawTime`; negative once that has passed.
  static double RemainingTimeDouble();
  /// "01:15" or "75", and "-" before the first timetable.
  static std::string RemainingTime(bool onlySeconds);
  static bool IsFutureDraw(int drawID);
  static bool HasNoRequestsPending() { return currentlyAwaitingDraws.empty(); }
  /// Whether the network is there and the player is logged in.
  static bool hasConnection();

  /// Does nothing for a draw that is cached or pending.
  static void RequestDrawOutcome(int drawID);
  /// Moves on to the timetable's next draw or, told that the timetable failed, shows the connection error.
  static void GetNextDrawingTime(bool state);
  static void ClearUpSets();
  static void ClearRemainingRequests() { currentlyAwaitingDraws.clear(); }

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  static void LoadTimeTable();
  void HasReceivedCurrentTimetable(bool state);
  void RenewTimetableIfShort();
  static void SaveDrawNumbersToDict(bool state);
  static void SaveJackpots(const LiveKenoDrawOutcome& outcome);

  static inline int previousLastDrawID = 0;
  static inline std::vector<int> currentlyAwaitingDraws;

  bool hasReceivedTimetable = false;
  double nextRenewal = 0;
};
