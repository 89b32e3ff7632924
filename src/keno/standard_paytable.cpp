/*
 * Turns a dense grid of picks and catches into sparse maps, answers payout lookups from them, and
 * switches an optional bonus display on the game's events.
 */
#include "keno/standard_paytable.h"

#include "keno/base_game.h"
#include "platform/scene_object.h"

double IPaytable::Payout(int picks, int catches) const {
  const CatchMap& wins = GetPaytable(picks);
  const auto win = wins.find(catches);
  return win == wins.end() ? 0 : win->second;
}

StandardPaytable::StandardPaytable(GameModeType type, const Grid& grid) : type(type), fullPaytable{{0, {}}} {
  for (int picks = 0; picks < std::ssize(grid); ++picks) {
    // Nobody can catch more than they picked, so cells beyond `catches == picks` are not read.
    for (int catches = 0; catches <= picks; ++catches) {
      // A row without a positive cell gets no entry, and its pick count then counts as unplayable.
      if (grid[picks][catches] > 0) fullPaytable[picks][catches] = grid[picks][catches];
    }
  }
}

const CatchMap& StandardPaytable::GetPaytable(int currPicks) const {
  // The constructor puts in the entry for 0, so `at` finds a map for any argument.
  return fullPaytable.at(fullPaytable.contains(currPicks) ? currPicks : 0);
}

void StandardPaytable::OnEnable() {
  if (!bonusUI) return;
  ListenWhileEnabled(BaseGame::OnInitBonusUI, &StandardPaytable::ToggleBonusUI);
  ListenWhileEnabled(BaseGame::OnShowBonusUI, &StandardPaytable::ShowBonusUI);
  ListenWhileEnabled(BaseGame::OnHideBonusUI, &StandardPaytable::HideBonusUI);
}

void StandardPaytable::ShowBonusUI() { bonusUI->SetActive(true); }

void StandardPaytable::HideBonusUI() { bonusUI->SetActive(false); }
