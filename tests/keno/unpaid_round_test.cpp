/*
 * Checks that a keno round cut short by a crash or by a change of scene is settled when the lobby
 * loads, and settled once. The tests rig a round, break it off at a chosen moment and compare the
 * money that arrives with what the round still owed. Free games that were not drawn yet are played
 * out for that payment, so some of the sums are only lower bounds.
 */
#include <cmath>

#include "keno/keno_test.h"
#include "platform/random.h"

namespace {

using enum GameModeType;

class InterruptedRound : public KenoTest {
 protected:
  static void Load(std::string scene) { SceneManager::LoadScene(std::move(scene)); }

  /// The credits that going to the lobby now pays.
  double PaidInLobby() {
    // Only the difference counts, so whatever the game scene has already credited drops out.
    const double before = Gain();
    Load("Lobby");
    Wait(2);
    return Gain() - before;
  }
};

TEST_F(InterruptedRound, IsPaidOnceAfterACrash) {
  EarlierSession(
      [this] {
        Open(Power);
        GlobalsAccessor::SetAppStarts(1);  // past the welcome bonus
        Rig({3, true});
        Tap("start");
        Wait(0.5);
      },
      Ending::Crash);
  options.scene.clear();
  Start();
  WaitForScene("Lobby");
  Wait(2);
  const double paid = GlobalsAccessor::Cash();
  // 5 times 4, less the bet of 1, makes 19.
  EXPECT_EQ(Gain(), 5 * 4 - 1);
  Load("Lobby");
  Wait(2);
  EXPECT_EQ(GlobalsAccessor::Cash(), paid);
}

TEST_F(InterruptedRound, IsPaidWhatIsStillOwedAtAnyMomentOfFreeGames) {
  Open(TripleTrouble);
  struct Moment {
    const char* name;
    std::function<bool()> reached;
    double least;  // the free games that are not drawn yet may add to it
    bool exact;
  };
  // 3 + 3 * 24 = 75, which is owed in full as soon as the last free game is being revealed.
  const double total = 3 + 3 * (5 * 3 + 9);
  // The least sum falls from 8 to 3 at the announcement, because the round's own win of 5 is no
  // longer owed by then.
  const std::vector<Moment> moments = {
      {"reveal", [] { return Game().IsRevealing(); }, 5 + 3, false},
      {"announcement", [] { return BaseGame::IsBonusGame; }, 3, false},
      {"last free game", [] { return Game().IsRevealing() && Game().remainingBonusGames == 1; }, total, true},
      {"finish overlay", [] { return Game().completedBonusGames == 3; }, total, true},
      {"paid", [] { return !BaseGame::IsGameActive; }, 0, true}};
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    Rig({3, true}, 4);
    Tap("start");
    WaitUntil(moment.reached);
    const double paid = PaidInLobby();
    EXPECT_TRUE(moment.exact ? paid == moment.least : paid >= moment.least) << paid;
    Load("Gamescene");
    Wait(0.5);
  }
}

TEST_F(InterruptedRound, HasItsRemainingFreeGamesPlayed) {
  Open(Dizovezuz);
  double total = 0;
  for (int seed = 0; seed < 5; ++seed) {
    Rig({3, true});
    Tap("start");
    WaitUntil([] { return BaseGame::IsBonusGame; });
    // Seeded only once the free games are due, so that their draws differ between the five runs
    // but repeat whenever the test is run.
    Random::Seed(seed);
    const double paid = PaidInLobby();
    EXPECT_EQ(std::fmod(paid, 2), 0);  // doubled, and without the round's own win of 5
    total += paid;
    Load("Gamescene");
    Wait(0.5);
  }
  // A payment of 0 would pass the check for doubling, so at least one run has to pay something.
  EXPECT_GT(total, 0);
}

}  // namespace
