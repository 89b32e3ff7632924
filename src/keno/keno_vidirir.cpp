/*
 * Settles the eggs and their multiplier as soon as the numbers are drawn, before a ball is
 * dropped; the rest is display. AnnounceBall lays the eggs ahead of the first ball, and DropBall
 * and ToggleNumberField then mark those that are drawn.
 */
#include "keno/keno_vidirir.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "foundation/audio_names.h"
#include "keno/debug/debug_game_rolls.h"
#include "keno/debug/debug_menu.h"
#include "keno/debug/debug_special_rolls.h"
#include "keno/number_field.h"
#include "keno/number_picker.h"
#include "keno/paytable.h"
#include "platform/audio.h"
#include "platform/log.h"

bool KenoVidirir::IsEgg(int number) const { return NumberPicker::Contains(eggNumbers, number); }

// The special-roll switch takes precedence over the egg switch. Without either, the picks are
// passed to the shuffle as numbers to avoid.
std::vector<int> KenoVidirir::ChooseEggs() const {
  if (DebugMenu::Debug3SpecialRolls) return DebugSpecialRolls::GetDebugSpecialRolls();
  if (DebugMenu::DebugGameRoll && DebugGameRolls::useDebugEggAmounts) return DebugGameRolls::GetDebugEggs();
  return NumberPicker::ShuffleNumbers(1, numberRange, eggAmount, playerPicks);
}

void KenoVidirir::OnNumbersDrawn() {
  eggNumbers = ChooseEggs();
  specialMatches = NumberPicker::CountMatches(eggNumbers, randomComputerRolls);
  specialWinEarningMultiplier = Paytable::GetSpecialWinMultiplier(specialMatches);
}

Routine KenoVidirir::AnnounceBall(int index) {
  // The eggs are laid once a round, before ball 0; later balls go on without a pause.
  if (index > 0) co_return;
  OnPrepareNumberDrop.Invoke();
  co_await Seconds{0.5f};
  // Must stay set through the whole loop: an egg toggled while it is false takes the picked look
  // and adds the hit sound, as if it had been drawn.
  showEggs = true;
  for (const int egg : eggNumbers) {
    OnToggleNumberField.Invoke(egg);
    co_await Intervals(1);
  }
  showEggs = false;
  co_await Intervals(2);
}

void KenoVidirir::DropBall(int index) {
  // An egg is never a pick, so it keeps the look that it is given.
  DropBallAs(index,
             IsEgg(randomComputerRolls[index]) ? SpecialState::VidirirCatched : SpecialState::Standard);
}

void KenoVidirir::ToggleNumberField(int number) {
  if (!IsEgg(number)) return BaseGame::ToggleNumberField(number);
  Audio::Play(AudioNames::egg);
  if (!showEggs) Audio::Play(AudioNames::number_hit);
  FieldOf(number).ToggleCustomState(showEggs ? NumberField::ButtonStates::IsSpecial
                                             : NumberField::ButtonStates::IsSpecialPicked);
}

void KenoVidirir::SettleRound() {
  BaseGame::SettleRound();
  Log::Info(fmt::format("EggNumbers: {}", fmt::join(eggNumbers, " | ")));
}
