#pragma once

#include "platform/date_time.h"

/// Whether today's spin of the wheel is still to be had.
class LoginRewardsHandler {
 public:
  static constexpr int MaxDay = 21;

  /// By the server-corrected local clock.
  static DateTime Today();
  /// Yesterday for a player who has never spun.
  static DateTime LastClaimedDay();
  static void SetLastClaimedDay(DateTime day);
  /// Counts the claims, from 1 to 21 and round again.
  static int CurDay();
  static void SetCurDay(int day);

  static bool InternetReachable();
  /// Once a calendar day: after a spin of an earlier year, or of an earlier day of the year.
  static bool CanClaimReward();
  static bool DidClaimLastAndWaitingForRefresh() { return CurDay() == 1 && !CanClaimReward(); }
  static void ClaimDay();
};
