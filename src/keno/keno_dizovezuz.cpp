/*
 * Gives the last ball its own sound, look and catch mark, and grants free games when that ball is
 * a pick and the round has a valid win.
 */
#include "keno/keno_dizovezuz.h"

#include "foundation/audio_names.h"
#include "keno/cash_logic.h"
#include "keno/number_field.h"
#include "platform/audio.h"

// During free games no number is a scarab, so both overrides below use the base behaviour.
bool KenoDizovezuz::IsScarab(int number) const { return !IsBonusGame && IsBallAt(computerRolls - 1, number); }

bool KenoDizovezuz::WinsFreeGames() const {
  return IsPick(randomComputerRolls.back()) && CashLogic::HasValidWin();
}

void KenoDizovezuz::DropBall(int index) {
  if (!IsScarab(randomComputerRolls[index])) return BaseGame::DropBall(index);
  Audio::Play(AudioNames::scarab);
  DropBallAs(index, scarabLook);
}

void KenoDizovezuz::ToggleNumberField(int number) {
  if (!IsScarab(number)) return BaseGame::ToggleNumberField(number);
  FieldOf(number).ToggleSpecialCatch(false);
}
