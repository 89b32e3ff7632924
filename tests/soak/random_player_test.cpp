// A random player over a poor network, who must never break the game, lose its way or its coins.

#include "soak/random_player.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "foundation/globals_accessor.h"
#include "platform/services.h"
#include "server/draw_source.h"
#include "soak/coin_tally.h"
#include "support/game_test.h"
#include "support/unreliable_transport.h"

namespace {

using testing::IsEmpty;

constexpr int kStepsBetweenChecks = 250;
// Each press is followed by 5 seconds of waiting, so a search lasts some 125 simulated seconds at
// most.
constexpr int kMostPressesOut = 25;

class RandomPlayerTest : public GameTest {
 protected:
  /// Plays a new player's game for that much simulated time, not counting the time away from the app.
  void Play(std::uint64_t seed, double hours) {
    // The order counts from here on: the seed is set before the boot, and the backend and the
    // tally are in place before the game starts, so that the books miss no coins from the first
    // report on.
    options.seed = seed;
    Boot();
    ProvideEmbeddedBackend({.dataFile = options.profile.string() + "-server.sqlite",
                            .country = "US",
                            .drawSource = server::SeededDraws(static_cast<std::uint32_t>(seed))},
                           UnreliableTransport::Wrapper(seed));
    // The tally is built around the service provided so far and then takes its place. Services
    // owns it, and `tally` only points to it.
    tally =
        &Services::Provide<AnalyticsService>(std::make_unique<CoinTally>(Services::Get<AnalyticsService>()));
    Start();

    player.emplace(GetDriver(), seed);
    const DateTime begin = DateTime::UtcNow();
    // The clock also runs while the player is away, so that time is taken off: after 0.7 hours
    // with 0.25 away, 0.45 count and a play of 0.5 goes on.
    for (int step = 1; (DateTime::UtcNow() - begin).TotalHours() - player->SecondsAway() / 3600 < hours;
         ++step) {
      player->Step();
      if (step % kStepsBetweenChecks == 0) CheckTheBooksAndTheWayOut();
      // Stopping at the first failure keeps the steps that led to it at the end of the trail.
      if (HasFailure()) return;
    }
    CheckTheBooksAndTheWayOut();
  }

  void CheckTheBooksAndTheWayOut() {
    EXPECT_TRUE(player->FindTheWayOut(kMostPressesOut))
        << fmt::format("No way back to the lobby from {}:\n  {}\n  {}", SceneName(),
                       fmt::join(Texts(), " | "), fmt::join(Buttons(), " "));
    // Gaps shows coins that changed unreported before a later report, and the comparison below
    // catches a change since the last one. Its tolerance grows with the balance: 2 coins at
    // 2,000,000.
    EXPECT_THAT(tally->Gaps(), IsEmpty());
    EXPECT_NEAR(GlobalsAccessor::Cash(), tally->Balance(), 1e-6 * std::max(1.0, tally->Balance()))
        << "after " << tally->Reports() << " reports of coins";
  }

  // The trail is added while the player still exists. A failure before Play has created one has no
  // steps to show.
  void TearDown() override {
    if (HasFailure() && player) ADD_FAILURE() << "The last steps:" << player->Trail();
    GameTest::TearDown();
  }

  std::optional<RandomPlayer> player;
  CoinTally* tally = nullptr;
};

// A class of its own, so that the tests without a parameter can use the plain fixture.
class RandomPlayerSeeds : public RandomPlayerTest, public testing::WithParamInterface<int> {};

TEST_P(RandomPlayerSeeds, KeepsTheGameWholeAndTheBooksRight) { Play(GetParam(), 0.5); }

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayerSeeds, testing::Values(1, 2, 3));

TEST_F(RandomPlayerTest, PlaysTheSameGameForTheSameSeed) {
  // The story is handed over in a file beside the profile, not inside it, as the second play gets
  // another profile.
  const std::filesystem::path firstStory = options.profile.parent_path() / "first-story";
  EarlierSession([&] {
    Play(11, 0.2);
    std::ofstream file(firstStory);
    for (const std::string& step : player->Story()) file << step << '\n';
  });
  // The second play must not go on from where the first ended, so the start time is cleared and
  // the profile is new. The server's data file is named after the profile and is therefore new as
  // well.
  options.now.reset();
  options.profile = options.profile.parent_path() / "again";

  Play(11, 0.2);
  std::vector<std::string> first;
  std::ifstream file(firstStory);
  for (std::string line; std::getline(file, line);) first.push_back(line);
  EXPECT_EQ(first, player->Story());
}

/// Hours of play, by hand: STARNOLIA_SOAK_SEED=7 STARNOLIA_SOAK_HOURS=10 build/tests/game_tests
/// --gtest_also_run_disabled_tests --gtest_filter='*LongGame'
TEST_F(RandomPlayerTest, DISABLED_LongGame) {
  const auto setting = [](const char* name, const char* otherwise) {
    const char* value = std::getenv(name);
    return std::string(value ? value : otherwise);
  };
  // A value that doesn't start with a number makes the conversion throw, which fails the test
  // before any play.
  const std::uint64_t seed = std::stoull(setting("STARNOLIA_SOAK_SEED", "1"));
  const double hours = std::stod(setting("STARNOLIA_SOAK_HOURS", "10"));
  Play(seed, hours);
  // Only the variable's presence counts, so even an empty value prints the story.
  if (std::getenv("STARNOLIA_SOAK_STORY")) {
    for (const std::string& step : player->Story()) std::cout << step << '\n';
  }
  std::cout << fmt::format("seed {}: {} steps, {:.1f} h away, {} reports of coins, {:.2f} coins at the end\n",
                           seed, player->Story().size(), player->SecondsAway() / 3600, tally->Reports(),
                           GlobalsAccessor::Cash());
}

}  // namespace
