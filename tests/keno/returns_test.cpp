// What the modes return: through the real rounds, and through the odds checker.

#include <map>

#include "keno/keno_dizovezuz_max.h"
#include "keno/keno_test.h"
#include "keno/odd_checker.h"
#include "platform/random.h"

namespace {

using enum GameModeType;

/// In percent, with four picks and free games included.
const std::map<GameModeType, double> kExactReturns = {
    {Classic, 86.14},       {Vidirir, 87.79}, {Dizovezuz, 88.04}, {DizovezuzMax, 95.17},
    {TripleTrouble, 86.01}, {Power, 88.41},   {FirePower, 96.01}};

double Choose(int n, int k) { return k == 0 ? 1 : Choose(n - 1, k - 1) * n / k; }

/// The chance that `drawn` numbers out of `all` include exactly `hits` of `marked` ones.
double Chance(int hits, int marked, int drawn, int all) {
  return Choose(marked, hits) * Choose(all - marked, drawn - hits) / Choose(all, drawn);
}

double ChanceOfFeature(GameModeType mode, Outcome outcome) {
  if (mode == Vidirir) return Chance(outcome.feature, 3, 20 - outcome.catches, 76);
  const double chance = mode == Classic         ? 0
                        : mode == TripleTrouble ? Chance(3, 3, 20, 80)
                                                : outcome.catches / 20.0;
  return outcome.feature == 0 ? 1 - chance : outcome.feature == 1 ? chance : 0;
}

/// Every way in which a round with four picks can end.
std::map<Outcome, double> ChancesOfOutcomes(GameModeType mode) {
  std::map<Outcome, double> chances;
  for (int catches = 0; catches <= 4; ++catches) {
    for (int feature = 0; feature <= 3; ++feature) {
      const double chance = Chance(catches, 4, 20, 80) * ChanceOfFeature(mode, {catches, feature});
      if (chance > 0) chances[{catches, feature}] = chance;
    }
  }
  return chances;
}

/// Plays each outcome for real and weighs what the balance gains by its chance. The wins of free games add
/// up, so a series in which all end alike stands for that outcome's share of every series.
TEST_P(KenoModeTest, ReturnsItsExactShareOfTheStakes) {
  const GameModeType mode = GetParam();
  Open(mode);
  const std::map<Outcome, double> chances = ChancesOfOutcomes(mode);
  const double stake = GlobalsAccessor::BetIncrement();

  // Gives what a paid round wins and, should it bring free games, what those win.
  const auto play = [&](Outcome paid, Outcome free) -> std::pair<double, std::optional<double>> {
    const double before = Gain() - stake;
    Rig(paid);
    Tap("start");
    WaitUntil([] { return !Game().IsRevealing(); });
    const double paidWin = Gain() - before;
    const bool freeGames = Game().DoInitBonusGame;
    if (freeGames) Rig(free, Game().BonusGamesAmount());
    Settle();
    if (!freeGames) return {paidWin, std::nullopt};
    const double toAverageMultiplier = mode == DizovezuzMax ? 4 / Game().GetBonusGameWinMultiplier() : 1;
    return {paidWin, (Gain() - before - paidWin) * toAverageMultiplier};
  };

  double expectedWin = 0;
  double chanceOfFreeGames = 0;
  Outcome trigger;
  for (const auto& [outcome, chance] : chances) {
    const auto [paidWin, freeWin] = play(outcome, {});
    expectedWin += chance * paidWin;
    if (!freeWin) continue;
    chanceOfFreeGames += chance;
    trigger = outcome;
  }
  if (chanceOfFreeGames > 0) {
    for (const auto& [outcome, chance] : chances) {
      expectedWin += chanceOfFreeGames * chance * play(trigger, outcome).second.value();
    }
  }
  EXPECT_NEAR(100 * expectedWin / stake, kExactReturns.at(mode), 0.005);
}

TEST(FreeGameMultiplier, IsThreeOrFiveOneTimeInSixEachAndElseFour) {
  Random::Seed(1);
  std::map<int, int> counts;
  for (int draw = 0; draw < 6000; ++draw) ++counts[KenoDizovezuzMax::DrawMultiplier()];
  EXPECT_EQ(counts.size(), 3);
  EXPECT_NEAR(counts[3], 1000, 120);
  EXPECT_NEAR(counts[5], 1000, 120);
  EXPECT_NEAR(counts[4], 4000, 150);
}

class OddsChecker : public GameTest, public testing::WithParamInterface<GameModeType> {};

TEST_P(OddsChecker, ApproachesTheExactReturn) {
  constexpr int kGames = 500'000;  // a standard error of about one point
  const GameModeType mode = GetParam();
  const double spent = mode == DizovezuzMax ? 2 * kGames : kGames;
  options.scene = OddChecker::SceneName(mode);
  SceneManager::OnSceneLoaded.AddListener(this, [] {
    Find<OddChecker>().gameAmount = kGames;
    Find<OddChecker>().nextFrameAfterGames = 0;
  });
  Start();
  const auto& results = Find<OddChecker>().debugResults;
  WaitUntil([&] { return results.contains(4) && results.at(4).spent == spent; });

  const OddChecker::Tally& tally = results.at(4);
  EXPECT_NEAR(tally.ReturnInPercent(), kExactReturns.at(mode), 3);
  if (mode == TripleTrouble) {
    // Its free games are too rare to move the return: 3 credits, 3 games at 3X, and 9 for three more devils.
    const double devils = Chance(3, 3, 20, 80);
    double plainWin = 0;
    for (int catches = 0; catches <= 4; ++catches)
      plainWin += Chance(catches, 4, 20, 80) * ListedWin(mode, 4, catches);
    EXPECT_NEAR(tally.bonusGameEarnings / spent, devils * (3 + 3 * (3 * plainWin + 9 * devils)), 0.015);
  }
  EXPECT_TRUE(
      Shows(HasFreeGames(mode) ? "\n10 | (0, 0, 0) | RTP fixed: NaN%" : "\n10 | (0, 0) | Return: NaN%"));
}

TEST_F(OddsChecker, CountsTheWinOfAGameThatDrawsAllDevils) {
  options.scene = OddChecker::SceneName(TripleTrouble);
  Start();
  auto& checker = Find<OddChecker>();
  checker.gameAmount = 100'000;
  checker.nextFrameAfterGames = -1;
  OddChecker::Tally last;
  WaitUntil(
      [&] {
        const OddChecker::Tally before = std::exchange(last, checker.debugResults.at(2));
        return last.won > before.won && last.bonusGameEarnings > before.bonusGameEarnings;
      },
      600);
}

INSTANTIATE_TEST_SUITE_P(Keno, OddsChecker, testing::ValuesIn(OddChecker::kModes),
                         testing::PrintToStringParamName());

}  // namespace
