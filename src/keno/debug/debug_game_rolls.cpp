/*
 * Opens the number chooser in one of three ways, and remembers in static flags which start event
 * the Start button must raise. The random button only fills the dropdowns; the numbers are read
 * back from them through GetDebugComputerRolls.
 */
#include "keno/debug/debug_game_rolls.h"

#include <algorithm>

#include "foundation/audio_names.h"
#include "foundation/list_extension.h"
#include "keno/arranged_win.h"
#include "keno/debug/dropdown_pick.h"
#include "keno/game_handler.h"
#include "keno/keno_vidirir.h"
#include "keno/number_picker.h"
#include "platform/audio.h"
#include "platform/chooser.h"

void DebugGameRolls::Show() {
  isAuto = isAutoUntilBonus = false;
  instance->InternalShow();
}

void DebugGameRolls::Show(int autoMode) {
  Show();
  // Set after Show, which clears both flags. So at most one of them is true when Start is pressed.
  isAuto = true;
  autoAmount = autoMode;
}

void DebugGameRolls::ShowUntilBonusGame() {
  Show();
  isAutoUntilBonus = true;
}

void DebugGameRolls::Refresh() {
  const bool hasEggs = GameHandler::activeGameModeType == GameModeType::Vidirir;
  for (SceneObject* object : debugEggObjects) object->SetActive(hasEggs);
}

std::vector<int> DebugGameRolls::GetDebugComputerRolls() {
  return DropdownPick::NumbersOf(instance->dropdowns);
}

std::vector<int> DebugGameRolls::GetDebugEggs() {
  const BaseGame& game = GameHandler::Game();
  // Keeps at most eggNumbers drawn numbers that are not picks, and fills up with numbers neither
  // drawn nor picked. With three eggs and eggNumbers at 2, two are in the draw and one is not.
  // eggNumbers must not be negative here, which useDebugEggAmounts tells.
  std::vector<int> eggs = ListExtension::Shuffle(game.randomComputerRolls);
  std::erase_if(eggs, [&](int number) { return game.IsPick(number); });
  eggs.resize(std::min<std::size_t>(eggs.size(), eggNumbers));

  std::vector<int> taken = game.randomComputerRolls;
  taken.insert(taken.end(), game.playerPicks.begin(), game.playerPicks.end());
  const int missing = KenoVidirir::eggAmount - static_cast<int>(eggs.size());
  std::ranges::copy(NumberPicker::ShuffleNumbers(1, BaseGame::numberRange, missing, taken),
                    std::back_inserter(eggs));
  return eggs;
}

std::vector<int> DebugGameRolls::GetSelectedAmountPlayerHitsComputerNumbers(int targetPlayerHits) {
  const BaseGame& game = GameHandler::Game();
  return ArrangedWin::GetSelectedAmountPlayerHitsComputerNumbers(
      game.playerPicks, std::min(targetPlayerHits, game.GetPlayerPickCount()));
}

void DebugGameRolls::OnRandomPressed() {
  Audio::Play(AudioNames::ButtonTap);
  // Entry 0 gives -1 and a wholly random draw. Entry 4 asks for 3 catches, which also needs a
  // running game, since the picks come from it.
  const int wanted = dropDownPlayerMatches->Value() - 1;
  const std::vector<int> draw =
      wanted >= 0 && GameHandler::activeGame
          ? GetSelectedAmountPlayerHitsComputerNumbers(wanted)
          : NumberPicker::ShuffleNumbers(1, BaseGame::numberRange, BaseGame::computerRolls);
  for (std::size_t i = 0; i < dropdowns.size(); ++i) dropdowns[i]->SetNumber(draw.at(i));
}

void DebugGameRolls::OnStartPressed() {
  Audio::Play(AudioNames::ButtonTap);
  eggNumbers = dropDownEggMatches->Value() - 1;
  useDebugEggAmounts = eggNumbers >= 0;
  Hide();
  if (isAuto) {
    OnStartAutoGamesPressed.Invoke(autoAmount);
  } else if (isAutoUntilBonus) {
    OnStartAutoGamesTillBonusGamePressed.Invoke();
  } else {
    OnStartGameAfterStartPressed.Invoke();
  }
}
