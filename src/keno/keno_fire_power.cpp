/*
 * Asks for the bonus UI once the power ball has been dropped.
 */
#include "keno/keno_fire_power.h"

void KenoFirePower::DropBall(int index) {
  PowerBallGame::DropBall(index);
  if (index == powerBallIndex) OnShowBonusUI.Invoke();
}
