/*
 * Compares the game's paytables with the tests' own list, first as data and then as rows on the
 * screen. Rows turns the visible panel into short strings, so one comparison covers which rows are
 * shown, their order, their wins and the lit one.
 */
#include "keno/paytable.h"

#include <limits>

#include "keno/keno_test.h"
#include "keno/mode_paytables.h"
#include "keno/paytable_item.h"
#include "platform/text.h"

namespace {

using enum GameModeType;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Paytables, HoldExactlyTheListedWins) {
  for (int index = 0; index < GameHandler::ModesCount; ++index) {
    const auto mode = static_cast<GameModeType>(index);
    EXPECT_EQ(PaytableOf(mode).Type(), mode);
    // Goes past both ends of the valid 2 to 10 picks, where the paytables must be empty.
    for (int picks = 0; picks <= 11; ++picks) {
      CatchMap listed;
      for (int catches = 0; catches <= picks; ++catches) {
        // A win of 0 is no entry, so six TripleTrouble picks must have none for one to three
        // catches.
        if (const double win = ListedWin(mode, picks, catches)) listed[catches] = win;
      }
      EXPECT_EQ(PaytableOf(mode).GetPaytable(picks), listed) << ToString(mode) << ", " << picks << " picks";
      EXPECT_LE(listed.size(), Paytable::kMostRows);
    }
  }
}

TEST(Paytables, AnswerForLiveKenoWithoutAPanel) {
  EXPECT_EQ(Paytable::GetActivePaytable(8, true).at(8), 8000);
  for (const int picks : {0, 1, 2, 10, 11})
    EXPECT_EQ(Paytable::IsValidPick(picks), picks == 2 || picks == 10);
}

class PaytablePanel : public KenoTest {
 protected:
  /// Each shown row as "catches:win", with a star when it is lit.
  static std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const PaytableItem* row : Paytable::instance->paytableItems) {
      if (!row->Object().ActiveSelf()) continue;
      rows.push_back(row->hitText->GetText() + ":" + row->winText->GetText() +
                     (row->highlight->ActiveSelf() ? "*" : ""));
    }
    return rows;
  }
};

TEST_F(PaytablePanel, FollowsThePicksTheBetAndTheCatches) {
  Open(FirePower);
  EXPECT_THAT(Rows(), ElementsAre("2:1", "3:4", "4:88.3"));
  PlayRound({3});
  EXPECT_THAT(Rows(), ElementsAre("2:1", "3:4*", "4:88.3"));

  // The 7 is already picked, so this tap takes it away and leaves three picks. The next two raise
  // the bet from 1 to 3.
  Tap("cell-7");
  Tap("bet-1");
  Tap("bet-1");
  EXPECT_THAT(Rows(), ElementsAre("2:6", "3:89.325"));  // 3 × 29.775 is not exact in binary
  Tap("erase");
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_EQ(Paytable::GetLowestNeededHitCount(1), std::numeric_limits<int>::max());
}

TEST_F(PaytablePanel, LightsTheRowForNoCatchesAndMultipliesDuringFreeGames) {
  Open(TripleTrouble);
  Tap("cell-1");
  Tap("cell-2");
  // No catches also pay with six picks, but that row does not count as the lowest need.
  EXPECT_EQ(Paytable::GetLowestNeededHitCount(6), 4);
  PlayRound({0});
  EXPECT_THAT(Rows(), ElementsAre("0:1*", "4:4", "5:76", "6:1600"));

  // One catch pays nothing, so no row is lit; the devils bring the free games, whose announcement
  // is awaited because Settle would run past them.
  Rig({1, true});
  Tap("start");
  WaitForText("ALL WINS WILL BE TRIPLED!");
  EXPECT_THAT(Rows(), ElementsAre("0:3", "4:12", "5:228", "6:4800"));
  Settle();
  EXPECT_THAT(Rows(), ElementsAre("0:1", "4:4", "5:76", "6:1600"));
}

}  // namespace
