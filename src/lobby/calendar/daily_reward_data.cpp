/*
 * Derives the calendar from two stored values, the last day claimed in the cycle and the time of
 * that claim. MarkClaimedDay writes both before it starts the upload.
 */
#include "lobby/calendar/daily_reward_data.h"

#include <algorithm>

#include "backend/playfab_data_sync.h"
#include "foundation/globals_accessor.h"
#include "foundation/qb_time.h"

namespace {

int Progress() { return std::clamp(GlobalsAccessor::LoginRewardProgress(), 0, DailyRewardData::kLastDay); }

}  // namespace

// Progress 0 gives day 1, 29 gives 30, and 30 wraps round to 1.
int DailyRewardData::NextDay() { return Progress() % kLastDay + 1; }

bool DailyRewardData::IsDayClaimed(int day) {
  const bool claimedToday = GlobalsAccessor::LastLoginRewardClaimed().Date() == QBTime::Now().Date();
  // At progress 30 the days count as claimed only until the date changes.
  return day <= Progress() && (Progress() < kLastDay || claimedToday);
}

void DailyRewardData::MarkClaimedDay() {
  GlobalsAccessor::SetLoginRewardProgress(NextDay());
  GlobalsAccessor::SetLastLoginRewardClaimed(QBTime::Now());
  PlayFabDataSync::UploadPlayerPrefKeys(true);
}
