/*
 * Enters modes from the lobby as a player does and checks what the screen shows. Draws are left to
 * chance here, so the expected numbers come from the game's own state after the reveal and are
 * compared with the tray, the cells and the paytable. The second test checks which buttons can be
 * reached at different screen sizes.
 */
#include "platform/screen.h"

#include "keno/base_game.h"
#include "keno/drawn_number.h"
#include "keno/game_handler.h"
#include "keno/number_draw_holder.h"
#include "keno/number_field.h"
#include "keno/paytable.h"
#include "keno/paytable_item.h"
#include "platform/animator.h"
#include "platform/text.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class KenoScreenTest : public GameTest {
 protected:
  void Enter(GameModeType mode) {
    const std::string card = "mode-" + std::string(ToString(mode));
    WaitForButton(card);
    Tap(card);
    WaitForButton("start");
  }

  static BaseGame& Game() { return GameHandler::Game(); }

  // Reads the balls in tray order from whichever look is active. A ball without an active look is
  // missing from the list and one with two appears twice, so either breaks the comparison with the
  // draw.
  static std::vector<int> TrayNumbers() {
    std::vector<int> numbers;
    for (const DrawnNumber* ball : NumberDrawHolder::instance->drawnNumbers) {
      for (const SceneObject* look : ball->allLooks) {
        if (look->ActiveInHierarchy()) numbers.push_back(std::stoi(look->GetInChildren<Text>()->GetText()));
      }
    }
    return numbers;
  }

  static int CaughtPicks() {
    return static_cast<int>(std::ranges::count_if(Game().numberFields, [](const NumberField* cell) {
      const std::string_view state = cell->animator->CurrentState();
      return cell->ActiveState() &&
             (state == NumberField::animPickCatched || state == NumberField::animSpecialCatch);
    }));
  }

  static std::vector<std::string> LitRows() {
    std::vector<std::string> hits;
    for (const PaytableItem* row : Paytable::instance->paytableItems) {
      if (row->highlight->ActiveInHierarchy()) hits.push_back(row->hitText->GetText());
    }
    return hits;
  }
};

// The length of a win's count-up follows the landed balls, so none may still be in the air at the payout.
TEST_F(KenoScreenTest, EveryModeShowsTheWholeDrawByTheTimeItIsPaid) {
  options.size = {2400, 1080};  // the longest flights
  StartInLobby();
  Set("GAME_SPEED", "3");
  int landed = 0;
  DrawnNumber::OnDrawnNumberAnimationFinished.AddListener(this, [&landed] { ++landed; });

  for (const GameModeType mode : kVideoKenoModes) {
    SCOPED_TRACE(ToString(mode));
    Enter(mode);
    Tap("quick-pick");
    // Set back for each mode, because free games after the previous payout may have landed balls
    // too.
    landed = 0;
    Tap("start");
    EXPECT_FALSE(CanTap("start"));
    WaitUntil([] { return !Game().IsRevealing(); });

    EXPECT_EQ(landed, BaseGame::computerRolls);
    EXPECT_EQ(TrayNumbers(), Game().randomComputerRolls);
    const int hits = Game().GetMatchingNumbers();
    EXPECT_EQ(CaughtPicks(), hits);
    // Looks up the table for the largest number of picks, which quick-pick is relied on to fill. A
    // count without a win, such as four catches of ten in Classic, must light no row.
    const bool pays = Paytable::GetActivePaytable(BaseGame::maxPickAmount, false).contains(hits);
    EXPECT_EQ(LitRows(), pays ? std::vector{std::to_string(hits)} : std::vector<std::string>{});

    // Free games may still run before the button returns, hence the long limit.
    WaitForButton("home", 180);
    Tap("home");
  }
}

TEST_F(KenoScreenTest, EveryControlIsInReachOnEveryScreenShape) {
  StartInLobby();
  Enter(GameModeType::Dizovezuz);
  // Shapes of 16:9, 4:3 and 20:9.
  for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{2400, 1080}}) {
    SCOPED_TRACE(size.width);
    Screen::Resize(size.width, size.height);
    RunFrames(2);
    EXPECT_THAT(Buttons(),
                IsSupersetOf({"home", "menu", "settings", "credits", "shop", "paytable", "cell-1", "cell-80",
                              "erase", "quick-pick", "bet-value", "bet-1", "bet-max", "start"}));
    Hold("start", 0.6);
    Wait(0.3);
    // An exact list, unlike the one above: while the choices are open, no control of the board
    // behind them may be reachable.
    EXPECT_THAT(Buttons(), ElementsAre("auto-dismiss", "auto-bonus", "auto-100", "auto-50", "auto-25",
                                       "auto-10", "auto-back"));
    // Closes the list, so that the next shape starts from the board again.
    Tap("auto-back");
  }
}

}  // namespace
