/*
 * Decides whether a spin is due by comparing the stored day of the last claim with today, and
 * records a new claim. Without a connection no spin is due. Claiming moves both the stored day and
 * a counter that runs in a circle.
 */
#include "lobby/wheel/login_rewards_handler.h"

#include <algorithm>

#include "foundation/date_parser.h"
#include "foundation/player_pref_keys.h"
#include "foundation/qb_network.h"
#include "foundation/qb_player_prefs.h"
#include "foundation/qb_time.h"

using Quillbrook::Utils::QBPlayerPrefs;

DateTime LoginRewardsHandler::Today() { return QBTime::Now().Date(); }

DateTime LoginRewardsHandler::LastClaimedDay() {
  const std::string text = QBPlayerPrefs::GetString(PlayerPrefKeys::DAILY_REWARD_LASTDAY, "");
  // Yesterday makes the first spin due at once.
  return text.empty() ? Today().AddDays(-1) : DateParser::Parse(text);
}

void LoginRewardsHandler::SetLastClaimedDay(DateTime day) {
  QBPlayerPrefs::SetString(PlayerPrefKeys::DAILY_REWARD_LASTDAY, day.ToString("MM/dd/yyyy"));
}

int LoginRewardsHandler::CurDay() {
  return std::clamp(QBPlayerPrefs::GetInt(PlayerPrefKeys::DAILY_REWARD_COUNTER, 1), 1, MaxDay);
}

void LoginRewardsHandler::SetCurDay(int day) {
  // After day 21 the next value, 22, becomes 1.
  QBPlayerPrefs::SetInt(PlayerPrefKeys::DAILY_REWARD_COUNTER, day > MaxDay ? 1 : std::max(day, 1));
}

bool LoginRewardsHandler::InternetReachable() { return QBNetwork::InternetReachable; }

bool LoginRewardsHandler::CanClaimReward() {
  if (!InternetReachable()) return false;
  const DateTime last = LastClaimedDay();
  const DateTime today = Today();
  // The year decides at its turn: December 31 is day 365 or 366 and January 1 is day 1, so the
  // days alone would refuse the spin.
  return last.Year() < today.Year() || last.DayOfYear() < today.DayOfYear();
}

void LoginRewardsHandler::ClaimDay() {
  SetCurDay(CurDay() + 1);
  SetLastClaimedDay(Today());
}
