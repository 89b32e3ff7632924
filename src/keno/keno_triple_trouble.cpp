/*
 * Draws the devils for each round and counts how many are among the balls. That count decides the
 * free games, the extra credits owed in a free game and the event that announces them. Balls and
 * fields on devil numbers leave the base path for their own look.
 */
#include "keno/keno_triple_trouble.h"

#include "foundation/audio_names.h"
#include "keno/debug/debug_menu.h"
#include "keno/debug/debug_special_rolls.h"
#include "keno/number_field.h"
#include "keno/number_picker.h"
#include "platform/audio.h"

bool KenoTripleTrouble::IsDevil(int number) const { return NumberPicker::Contains(devilNumbers, number); }

void KenoTripleTrouble::OnNumbersDrawn() {
  // No picks are passed as an exclusion, unlike for the eggs of KenoVidirir, so a devil may also
  // be a pick.
  devilNumbers = DebugMenu::Debug3SpecialRolls && !IsBonusGame
                     ? DebugSpecialRolls::GetDebugSpecialRolls()
                     : NumberPicker::ShuffleNumbers(1, numberRange, devilAmount);
  // Counted before the base call, so that a question to WinsFreeGames from there sees this round's
  // devils.
  specialMatches = NumberPicker::CountMatches(devilNumbers, randomComputerRolls);
  FreeGamesGame::OnNumbersDrawn();
}

UnpaidRound KenoTripleTrouble::Owed() const {
  UnpaidRound owed = FreeGamesGame::Owed();
  if (IsBonusRound && DrewAllDevils()) owed.credits += kExtraCredits;
  return owed;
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
  // Copied first, so that the last test still means the round being settled even if the base call
  // changes IsBonusRound.
  const bool freeGame = IsBonusRound;
  if (freeGame && DrewAllDevils()) OnAddBonusGameExtraCredits.Invoke();
  FreeGamesGame::SettleRound();
  if (freeGame) OnRefreshBonusGameTexts.Invoke();  // once more, after the total has taken the game's win
}

void KenoTripleTrouble::FinishBonusGames() {
  FreeGamesGame::FinishBonusGames();
  OnNewRoundReadyWithUserInput.Invoke();
}
