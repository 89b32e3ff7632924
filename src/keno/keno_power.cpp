/*
 * Shows the waiting display and pauses four intervals before the power ball.
 */
#include "keno/keno_power.h"

Routine KenoPower::AnnounceBall(int index) {
  if (index != powerBallIndex) co_return;
  OnInitBonusUI.Invoke(BonusUIState::Power_DrawIdle, 0);
  OnShowBonusUI.Invoke();
  co_await Intervals(4);
}
