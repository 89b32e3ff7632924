// A restless player in every mode, and a bookkeeper who only watches the balls.

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "foundation/number_format.h"
#include "keno/keno_test.h"

namespace {

using enum GameModeType;

/// Works the balance out from what a player can see, by the published rules.
class Ledger : public Tracked {
 public:
  Ledger(GameModeType mode, double credits) : credits(credits), mode(mode) {
    BaseGame::OnDropNumber.AddListener(this, &Ledger::OnBall);
  }

  double credits;
  int paidRounds = 0;
  int freeSeries = 0;

 private:
  // Collects balls until a round has its twenty, then books it and starts afresh. A skipped round
  // must therefore still report each of its balls, or all later rounds would be booked from the
  // wrong ones.
  void OnBall(int number, int look, bool) {
    balls.push_back(number);
    const auto state = static_cast<SpecialState>(look);
    // Depends on the order of SpecialState: the looks of eggs and devils must lie between these
    // two values.
    if (state >= SpecialState::Vidirir && state <= SpecialState::TripleTroubleCatched) ++eggsOrDevils;
    if (balls.size() < 20) return;
    EXPECT_EQ(std::set(balls.begin(), balls.end()).size(), 20);
    BookRound();
    balls.clear();
    eggsOrDevils = 0;
  }

  void BookRound() {
    const std::vector<int> picks = GlobalsAccessor::SavedPlayerPicks();
    const auto isPick = [&](int number) { return std::ranges::count(picks, number) > 0; };
    const int bet = GlobalsAccessor::BetIncrement();
    double win = bet * ListedWin(mode, std::ssize(picks), std::ranges::count_if(balls, isPick));
    // One egg changes nothing, two make the win fourfold and three tenfold.
    if (mode == Vidirir) win *= std::array{1, 1, 4, 10}[eggsOrDevils];
    if ((mode == Power && isPick(balls.back())) || (mode == FirePower && isPick(balls.front()))) win *= 4;
    const bool allDevils = mode == TripleTrouble && eggsOrDevils == 3;

    // Tested before the features below, so the round that brings free games is itself booked as
    // paid. A free game costs no bet and starts no new series here.
    if (freeGamesLeft > 0) {
      --freeGamesLeft;
      const double drawnMultiplier = GameHandler::Game().GetBonusGameWinMultiplier();
      credits += win * (mode == Dizovezuz       ? 2
                        : mode == TripleTrouble ? 3
                                                : drawnMultiplier) +
                 (allDevils ? 9 : 0);
      return;
    }
    ++paidRounds;
    credits += win - bet + (allDevils ? 3 : 0);
    if (allDevils) freeGamesLeft = 3;
    // The scarab must be the last ball and the round must win something; catching it alone brings
    // nothing.
    if ((mode == Dizovezuz || mode == DizovezuzMax) && win > 0 && isPick(balls.back())) freeGamesLeft = 12;
    if (freeGamesLeft > 0) ++freeSeries;
  }

  GameModeType mode;
  std::vector<int> balls;
  int eggsOrDevils = 0;
  int freeGamesLeft = 0;
};

TEST_P(KenoModeTest, KeepsTheBalanceThroughRoundsStopsAndSkips) {
  const GameModeType mode = GetParam();
  Prepare();
  GlobalsAccessor::SetIsNewPlayer(true);
  Open(mode);
  Ledger ledger(mode, kStartCash / kCredit);
  // Seeded by the mode, so a failing run can be repeated tap for tap.
  std::mt19937 whim(static_cast<int>(mode));
  std::map<std::string, int> taps;

  const std::vector<std::string> controls = {"start",   "start",   "auto-10",   "auto-10", "stop",
                                             "skip",    "skip",    "bet-1",     "bet-max", "cell-7",
                                             "cell-55", "credits", "quick-pick"};
  for (int step = 0; step < 1500; ++step) {
    const std::string& control = controls[whim() % controls.size()];
    // The speed goes 1, 2, 3 and round again, changing every hundred steps.
    if (step % 100 == 0) GlobalsAccessor::SetGameSpeed(1 + step / 100 % 3);
    // Auto play is reached by holding the start button, so that button decides whether it can be
    // chosen.
    if (control == "auto-10" && CanTap("start")) {
      // Free games are too rare to wait for, so about one in four of these auto plays is rigged to
      // begin with them.
      if (HasFreeGames(mode) && whim() % 4 == 0) Rig({3, true});
      StartAutoPlay(control);
    } else if (CanTap(control)) {
      Tap(control);
      ++taps[control];
    }
    RunFrames(static_cast<int>(whim() % 60));
  }
  Settle();

  // The tolerance is for sums of wins such as 12.275, which binary numbers cannot hold exactly.
  EXPECT_NEAR(GlobalsAccessor::Cash() / kCredit, ledger.credits, 1e-6);
  EXPECT_EQ(stakesTaken, ledger.paidRounds);
  if (!GlobalsAccessor::ShowCreditValue()) Tap("credits");
  // Half credits can be won, but the label shows whole ones, rounded down.
  EXPECT_TRUE(Shows(NumberFormat::General(std::floor(GlobalsAccessor::Cash() / kCredit)) + " CREDITS"));
  EXPECT_TRUE(CanTap("start"));

  // The run has been through what it is about.
  EXPECT_GT(ledger.paidRounds, 30);
  EXPECT_GT(taps["stop"], 5);
  EXPECT_GT(taps["skip"], 0);
  EXPECT_EQ(ledger.freeSeries > 0, HasFreeGames(mode));
}

}  // namespace
