#include "keno/keno_triple_trouble.h"

#include "foundation/audio_names.h"
#include "keno/number_field.h"
#include "keno/number_picker.h"
#include "platform/audio.h"

bool KenoTripleTrouble::IsDevil(int number) const { return NumberPicker::Contains(devilNumbers, number); }

void KenoTripleTrouble::OnNumbersDrawn() {
  // TODO(wire): DebugSpecialRolls::GetDebugSpecialRolls in a paid round, if DebugMenu::Debug3SpecialRolls
  devilNumbers = NumberPicker::ShuffleNumbers(1, numberRange, devilAmount);
  specialMatches = NumberPicker::CountMatches(devilNumbers, randomComputerRolls);
  FreeGamesGame::OnNumbersDrawn();
}

void KenoTripleTrouble::DropBall(int index) {
  if (!IsDevil(randomComputerRolls[index])) return BaseGame::DropBall(index);
  Audio::Play(AudioNames::fire);
  DropBallAs(index, SpecialState::TripleTrouble);
}

void KenoTripleTrouble::ToggleNumberField(int number) {
  if (!IsDevil(number)) return BaseGame::ToggleNumberField(number);
  FieldOf(number).ToggleSpecialCatch(true);
}

void KenoTripleTrouble::SettleRound() {
  if (IsBonusRound && DrewAllDevils()) OnAddBonusGameExtraCredits.Invoke();
  FreeGamesGame::SettleRound();
}

void KenoTripleTrouble::FinishBonusGames() {
  FreeGamesGame::FinishBonusGames();
  OnNewRoundReadyWithUserInput.Invoke();
}
