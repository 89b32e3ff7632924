/*
 * Fixes the win multiplier once the numbers are drawn, then gives one ball its own sound, look and
 * display as it drops; the others go to BaseGame.
 */
#include "keno/power_ball_game.h"

#include "foundation/audio_names.h"
#include "keno/number_field.h"
#include "platform/audio.h"

namespace {

constexpr double kPowerMultiplier = 4;

}  // namespace

void PowerBallGame::OnNumbersDrawn() {
  // Set on a miss too, so that a 4 from an earlier round does not carry over.
  specialWinEarningMultiplier = IsPick(randomComputerRolls[powerBallIndex]) ? kPowerMultiplier : 1;
}

void PowerBallGame::DropBall(int index) {
  if (index != powerBallIndex) return BaseGame::DropBall(index);

  const int number = randomComputerRolls[index];
  const bool hit = IsPick(number);
  const BonusUIState display = hit ? BonusUIState::Fire_PowerHit : BonusUIState::Fire_PowerMiss;
  if (hit) Audio::Play(AudioNames::shockBolt);
  if (displayFirst) OnInitBonusUI.Invoke(display, number);
  OnDropNumber.Invoke(number, static_cast<int>(LookOf(number, powerBallLook)), true);
  if (!displayFirst) OnInitBonusUI.Invoke(display, number);
}

void PowerBallGame::ToggleNumberField(int number) {
  if (!IsBallAt(powerBallIndex, number)) return BaseGame::ToggleNumberField(number);
  // The hit sound is left out because DropBall plays its own for a caught power ball.
  FieldOf(number).ToggleSpecialCatch(false);
}
