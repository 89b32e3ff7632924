/*
 * Gives the Keno tests rounds whose end they can choose. Rig queues outcomes; when a round starts,
 * the next one is taken from the queue, a seed that leads to it is searched for by imitating the
 * game's draw, and the random generator is set to that seed. The counters of rounds and stakes are
 * fed by listeners that Open adds, so they stay at zero until a mode has been opened. ListedWin
 * answers from a table of its own, which lets tests check the game's paytables against it.
 */
#include "keno/keno_test.h"

#include <algorithm>
#include <map>

#include "foundation/qb_time.h"
#include "keno/game_top_ui.h"
#include "keno/number_picker.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

using enum GameModeType;

/// By mode and pick count: the wins of the highest catch counts, the last for catching every pick.
const std::map<GameModeType, std::map<int, std::vector<double>>> kListedWins = {
    {Classic,
     {{2, {14}},
      {3, {2, 40}},
      {4, {2, 3, 100}},
      {5, {2, 14, 800}},
      {6, {2, 4, 92, 1500}},
      {7, {1, 2, 15, 348, 7760}},
      {8, {1, 12, 112, 1500, 8000}},
      {9, {1, 3, 47, 352, 4700, 9000}},
      {10, {3, 28, 140, 1000, 4800, 10000}}}},
    {Vidirir,
     {{2, {1, 3}},
      {3, {2, 23}},
      {4, {1, 5, 60}},
      {5, {1, 2, 4, 200}},
      {6, {2, 5, 46, 750}},
      {7, {1, 3, 12, 225, 2000}},
      {8, {1, 2, 4, 46, 450, 2000}},
      {9, {1, 5, 35, 225, 1500, 2000}},
      {10, {1, 4, 9, 80, 400, 1500, 2000}}}},
    {Dizovezuz,
     {{3, {3, 16}},
      {4, {1, 5, 31}},
      {5, {3, 21, 220}},
      {6, {2, 5, 30, 375}},
      {7, {1, 3, 6, 80, 500}},
      {8, {3, 10, 50, 180, 1000}},
      {9, {2, 5, 10, 65, 200, 1000}},
      {10, {1, 3, 5, 25, 100, 1000, 2000}}}},
    {DizovezuzMax,
     {{3, {2, 19}},
      {4, {0.5, 3, 54.5}},
      {5, {2, 19, 240}},
      {6, {1, 3.5, 44, 450}},
      {7, {0.5, 2, 5, 107.5, 750}},
      {8, {2, 5, 61.5, 400, 1000}},
      {9, {1.5, 3, 5, 77.5, 750, 1000}},
      {10, {0.5, 1.5, 4, 37, 250, 750, 1000}}}},
    {TripleTrouble,
     {{2, {12}},
      {3, {1, 42}},
      {4, {1, 5, 96}},
      {5, {1, 10, 805}},
      {6, {1, 0, 0, 0, 4, 76, 1600}},
      {7, {1, 0, 0, 0, 1, 22, 405, 2500}},
      {8, {1, 0, 0, 0, 1, 8, 58, 1600, 2500}},
      {9, {1, 0, 0, 0, 1, 3, 40, 255, 2000, 2500}},
      {10, {1, 0, 0, 0, 0, 2, 24, 110, 800, 2000, 2500}}}},
    {Power,
     {{2, {11}},
      {3, {2, 26}},
      {4, {1, 5, 60}},
      {5, {1, 2, 11, 75}},
      {6, {2, 7, 30, 125}},
      {7, {1, 4, 12, 75, 200}},
      {8, {1, 2, 6, 17, 120, 500}},
      {9, {2, 5, 14, 55, 200, 1000}},
      {10, {1, 4, 8, 24, 100, 500, 1000}}}},
    {FirePower,
     {{2, {12.275}},
      {3, {2, 29.775}},
      {4, {1, 4, 88.3}},
      {5, {2, 12, 429}},
      {6, {1, 7, 60, 519}},
      {7, {1, 3, 12, 153, 1230}},
      {8, {2, 7, 55, 605, 3000}},
      {9, {1, 4, 16, 230, 1230, 4800}},
      {10, {1, 3, 8, 50, 307, 1500, 6000}}}},
};

/// Draws as the game will after this seed.
Outcome Foresee(std::uint64_t seed, GameModeType mode, const std::vector<int>& picks) {
  // The shuffles below must take random numbers in the same order and amount as the game does, or
  // the seed found here gives another draw there.
  Random::Seed(seed);
  const std::vector<int> draw = NumberPicker::ShuffleNumbers(1, 80, 20);
  const auto drawn = [&](const std::vector<int>& numbers) {
    return NumberPicker::CountMatches(numbers, draw);
  };
  switch (mode) {
    case Classic: return {drawn(picks)};
    // The eggs are drawn after the balls, with the picks handed over as a fourth argument; the
    // devils of the next case are drawn from all 80 numbers.
    case Vidirir: return {drawn(picks), drawn(NumberPicker::ShuffleNumbers(1, 80, 3, picks))};
    case TripleTrouble: return {drawn(picks), drawn(NumberPicker::ShuffleNumbers(1, 80, 3)) == 3};
    case FirePower: return {drawn(picks), NumberPicker::Contains(picks, draw.front())};
    // The last ball decides here, whereas FirePower looks at the first.
    default: return {drawn(picks), NumberPicker::Contains(picks, draw.back())};
  }
}

std::uint64_t SeedFor(Outcome outcome, const BaseGame& game) {
  static std::map<std::vector<int>, std::map<Outcome, std::uint64_t>> seedsByPicks;
  static std::uint64_t nextSeed = 0;
  auto& seeds = seedsByPicks[game.playerPicks];
  for (int tries = 0; !seeds.contains(outcome); ++tries, ++nextSeed) {
    // Turns an impossible wish into an error instead of an endless loop. A feature in Classic is
    // one, since Foresee leaves it at 0 there.
    if (tries == 2'000'000) throw std::logic_error("no draw has the outcome asked for");
    seeds.emplace(Foresee(nextSeed, game.type, game.playerPicks), nextSeed);
  }
  return seeds[outcome];
}

}  // namespace

double ListedWin(GameModeType mode, int picks, int catches) {
  const auto& byPicks = kListedWins.at(mode == LiveKeno ? Classic : mode);
  // Catches above the picks must stop here, because the unsigned difference below would wrap
  // around.
  if (!byPicks.contains(picks) || catches > picks) return 0;
  const std::vector<double>& wins = byPicks.at(picks);
  const std::size_t missed = picks - catches;
  // Wins are stored from the low end, so the misses count back from the last. Four Classic picks
  // have {2, 3, 100}: three catches miss one and give 3, while one catch misses three, which is
  // past the list, and gives 0.
  return missed < wins.size() ? wins.rbegin()[missed] : 0;
}

KenoTest::KenoTest() {
  options.scene = "Gamescene";
  Audio::OnPlayed.AddListener(this, [this](std::string_view sound) { sounds.emplace_back(sound); });
  Log::OnMessage.AddListener(this, [this](std::string_view message, LogType) {
    if (message == "THIS SHOULD NOT HAPPEN") ++doubleStarts;
  });
}

void KenoTest::Prepare() {
  // Only the first call has an effect. A test can thus call Prepare, change settings and then call
  // Open without losing them.
  if (std::exchange(prepared, true)) return;
  Boot();
  GlobalsAccessor::SetUsingEncryption(true);
  GlobalsAccessor::SetCash(kStartCash);
  GlobalsAccessor::SetIsNewPlayer(false);
  GlobalsAccessor::SetGameSpeed(3);
  GlobalsAccessor::SetSavedPlayerPicks({7, 23, 46, 80});
  GlobalsAccessor::SetLastFreeCoinClaimTimestamp(QBTime::Now());  // no reminder over the board
}

void KenoTest::Open(GameModeType mode) {
  Prepare();
  GameHandler::activeGameModeType = mode;
  Start();
  Wait(0.5);
  // After the game's own listeners, so that nothing else takes a random number before the draw.
  BaseGame::OnStartRoundUIEvent.AddListener(this, &KenoTest::OnRoundStarted);
  BaseGame::OnRemoveBetPlacement.AddListener(this, [this] {
    ++stakesTaken;
    // Seeds a second time when the stake is taken, so that random numbers used since the round's
    // start do not shift the draw. Free games take no stake and rely on the seeding in
    // OnRoundStarted.
    if (roundSeed) Random::Seed(*roundSeed);
  });
}

void KenoTest::OnRoundStarted() {
  ++roundsStarted;
  // Without this, a round that is not rigged would repeat the previous draw when its stake is
  // taken.
  roundSeed.reset();
  if (riggedOutcomes.empty()) return;
  // The seed is looked up only now, for the picks that the round is really played with, so picks
  // may still change after Rig.
  roundSeed = SeedFor(riggedOutcomes.front(), Game());
  riggedOutcomes.pop_front();
  Random::Seed(*roundSeed);
}

void KenoTest::Rig(Outcome outcome, int rounds) {
  // Calls add up in order: Rig({3}) and then Rig({0}, 5) give one round with three catches and
  // five with none.
  riggedOutcomes.insert(riggedOutcomes.end(), rounds, outcome);
}

void KenoTest::StartAutoPlay(std::string_view choice) {
  // A long press opens the list of auto play choices, where a short tap would start a single
  // round.
  Hold("start", 0.6);
  Wait(0.5);
  Tap(choice);
}

void KenoTest::Settle(Here here) {
  WaitUntil([] { return GameTopUI::buttonsEnabled; }, 600, here);
  RunFrames();
}

void KenoTest::PlayRound(Outcome outcome) {
  Rig(outcome);
  Tap("start");
  Settle();
}

int KenoTest::TimesHeard(std::string_view sound) const { return std::ranges::count(sounds, sound); }

// One instantiation serves the KenoModeTest cases of every file linked into the test program.
INSTANTIATE_TEST_SUITE_P(Keno, KenoModeTest, testing::ValuesIn(kVideoKenoModes),
                         testing::PrintToStringParamName());
