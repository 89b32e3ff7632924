/*
 * Counts down a new player's paid rounds and, when the count reaches zero, supplies a draw made to
 * win. CountPaidRound must come before TakeIfDue in a round; both work on the counter and flag
 * kept in GlobalsAccessor.
 */
#include "keno/arranged_win.h"

#include <array>

#include "foundation/globals_accessor.h"
#include "foundation/list_extension.h"
#include "keno/base_game.h"
#include "keno/number_picker.h"
#include "platform/random.h"

namespace {

constexpr int kNotCounting = -1;
constexpr int kEarliestRound = 15;
constexpr int kLatestRound = 20;
// Indexed by the number of picks: five picks catch four.
constexpr std::array<int, BaseGame::maxPickAmount + 1> kCatchesByPicks = {0, 0, 2, 3, 3, 4, 4, 5, 5, 6, 6};

}  // namespace

void ArrangedWin::CountPaidRound() {
  if (!GlobalsAccessor::IsNewPlayer()) return;
  int roundsLeft = GlobalsAccessor::NewPlayerCounter();
  // A start of 15 is 14 after this same round and reaches 0 in the fifteenth.
  if (roundsLeft == kNotCounting) roundsLeft = Random::Range(kEarliestRound, kLatestRound + 1);
  GlobalsAccessor::SetNewPlayerCounter(roundsLeft - 1);
}

bool ArrangedWin::TakeIfDue() {
  if (!GlobalsAccessor::IsNewPlayer() || GlobalsAccessor::NewPlayerCounter() != 0) return false;
  GlobalsAccessor::SetIsNewPlayer(false);
  return true;
}

std::vector<int> ArrangedWin::DrawFor(std::span<const int> picks) {
  return GetSelectedAmountPlayerHitsComputerNumbers(picks, kCatchesByPicks.at(picks.size()));
}

std::vector<int> ArrangedWin::GetSelectedAmountPlayerHitsComputerNumbers(std::span<const int> picks,
                                                                         int targetPlayerHits) {
  const std::vector<int> hits = ListExtension::Shuffle(std::vector<int>(picks.begin(), picks.end()));
  // The picks are left out here, so only those added below count as catches. The target must not
  // exceed the number of picks.
  std::vector<int> draw = NumberPicker::ShuffleNumbers(1, BaseGame::numberRange,
                                                       BaseGame::computerRolls - targetPlayerHits, picks);
  draw.insert(draw.end(), hits.begin(), hits.begin() + targetPlayerHits);
  return ListExtension::Shuffle(draw);
}
