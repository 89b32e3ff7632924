// The game killed at a random moment of a purchase, a claim or a paid round must start again with each
// coin counted once.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "driver/temporary_folder.h"
#include "host/sqlite_settings_file.h"
#include "support/other_game.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Scenario {
  const char* name;
  /// Buttons tapped, or waits, in a session of the next day; the moment comes with the last button.
  std::vector<std::string> before;
  /// Commands within which the game is killed.
  std::vector<std::string> during;
  /// Buttons tapped once it has started again, and a text that they show if and only if the coins changed.
  std::vector<std::string> after = {};
  const char* proof = nullptr;
  /// A key that is not 0 while the change is still to be made, and the button that makes it when the game
  /// offers it again: then the change is made once, whenever the game is killed.
  const char* unfinished = nullptr;
  const char* resume = nullptr;
  /// How much later the game starts again.
  int minutesLater = 0;
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

const Scenario kScenarios[] = {
    {"Purchase", {"close", "shop", "buy-coins1"}, {"tap store-confirm", "wait 3", "tap continue", "wait 1"}},
    {"Gift", {"close", "shop"}, {"tap free-gift", "wait 3", "tap continue", "wait 1"}},
    {"Wheel", {"spin"}, {"wait 10", "tap claim", "wait 1"}},
    {"Round", {"close", "mode-Classic", "close", "quick-pick"}, {"tap start", "wait 12"}},
    // The server holds the tickets, and the game pays for them once it hears that they are entered.
    {"Ticket",
     {"close", "mode-LiveKeno", "add-ticket", "add-ticket", "quick-pick", "confirm", "buy"},
     {"wait 3", "wait 1"},
     {"close", "mode-LiveKeno"},
     "Ticket 1"},
    // A ticket of four numbers that the next draw holds. A win left unclaimed is shown again on the next
    // visit and paid with its button.
    {"Claim",
     {"close", "mode-LiveKeno", "add-ticket", "add-ticket", "cell-16", "cell-33", "cell-22", "cell-35",
      "confirm", "buy", "wait 200", "ok"},
     {"wait 3", "wait 1"},
     {"close", "mode-LiveKeno"},
     nullptr,
     "LATEST_PLAYED_DRAWID",
     "ok",
     10},
};

/// An option's value in the environment, or else the default.
int Setting(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : otherwise;
}

/// A player's profile and the sessions of the game on it.
class Profile {
 public:
  /// A session on that day after the first; the wheel turns again on each new day.
  OtherGame Session(int day, int minutes = 0) const {
    return OtherGame({"--profile", folder.Path(), "--seed", "5", "--now",
                      fmt::format("2027-01-{:02}T12:{:02}:00Z", 5 + day, minutes)});
  }

  static std::string Value(OtherGame& game, const std::string& key) {
    return game.Do("get " + key)["value"].get<std::string>();
  }
  static double Cash(OtherGame& game) { return std::stod(Value(game, "CASH")); }

  /// The sales that the store has made, and the ones that it still waits for the game to complete.
  std::pair<int, int> Sales() const {
    int made = 0;
    int open = 0;
    for (const auto& [key, value] : SqliteSettingsFile(folder.Path() / "store.sqlite").ReadAll()) {
      if (const int* count = std::get_if<int>(&value); count && key == "sales") made = *count;
      if (key.starts_with("open/")) ++open;
    }
    return {made, open};
  }

  /// A new player's first session: the welcome bonus, and a clean quit.
  void Welcome() const {
    OtherGame game = Session(0);
    game.Tap("claim");
    game.Tap("continue");
    game.Do("wait 2");
    EXPECT_TRUE(game.Quit());
  }

 private:
  TemporaryFolder folder;
};

class KillTest : public testing::TestWithParam<Scenario> {
 protected:
  struct Outcome {
    double cashBefore = 0;
    double cashAfter = 0;
    std::pair<int, int> sales;
    bool proven = false;
    /// Whether the game offered to finish the change when it started again, and the key once it settled.
    bool resumed = false;
    std::string unfinished;
  };

  /// Plays the scenario on a new profile, killing the game `delay` after the moment begins, if given. Then
  /// starts the game again, lets it settle and quits.
  Outcome Run(const Scenario& scenario, std::optional<Clock::duration> delay) {
    Profile profile;
    profile.Welcome();
    Outcome outcome;
    {
      OtherGame game = profile.Session(1);
      game.Do("wait 2");
      for (std::size_t step = 0; step + 1 < scenario.before.size(); ++step) {
        const std::string& button = scenario.before[step];
        if (button.starts_with("wait "))
          game.Do(button);
        else
          game.Tap(button);
      }
      game.WaitForButton(scenario.before.back());
      game.Do("wait 0.5");
      outcome.cashBefore = Profile::Cash(game);
      const Clock::time_point start = Clock::now();
      game.Send("tap " + scenario.before.back());
      for (const std::string& command : scenario.during) game.Send(command);
      game.Send("wait 2");
      if (delay) {
        std::this_thread::sleep_until(start + *delay);
        game.Kill();
      } else {
        nlohmann::json answer;
        for (std::size_t count = 0; count < scenario.during.size() + 2; ++count) answer = game.Answer();
        EXPECT_EQ(answer["faults"], 0);
        duration = Clock::now() - start;
        EXPECT_TRUE(game.Quit());
      }
    }
    OtherGame again = profile.Session(1, scenario.minutesLater);
    again.Do("wait 5");  // throws unless it starts well
    for (int press = 0; press < 3 && again.CanTap("continue"); ++press) again.Do("tap continue");
    for (const std::string& button : scenario.after) again.Tap(button);
    if (scenario.resume && Profile::Value(again, scenario.unfinished) != "0") {
      again.Tap(scenario.resume);
      outcome.resumed = true;
    }
    again.Do("wait 3");
    if (scenario.unfinished) outcome.unfinished = Profile::Value(again, scenario.unfinished);
    if (scenario.proof) outcome.proven = again.Count(scenario.proof) > 0;
    outcome.cashAfter = Profile::Cash(again);
    EXPECT_TRUE(again.Quit());
    outcome.sales = profile.Sales();
    return outcome;
  }

  Clock::duration duration{};
};

TEST_P(KillTest, CountsEachCoinOnceWhereverTheGameIsKilled) {
  const Scenario& scenario = GetParam();
  const Outcome whole = Run(scenario, std::nullopt);
  ASSERT_NE(whole.cashAfter, whole.cashBefore) << "the scenario changes no coins";
  ASSERT_TRUE(whole.proven || !scenario.proof) << "the scenario never shows " << scenario.proof;
  ASSERT_FALSE(whole.resumed) << "the change is left to be made again";

  std::mt19937 chance(std::hash<std::string>()(scenario.name));
  const int moments = Setting("STARNOLIA_KILL_MOMENTS", 2);
  int beforeTheChange = 0;
  for (int moment = 0; moment < moments; ++moment) {
    // Spread over the orders of magnitude, since the coins change within the first frames.
    const double shortest = std::log(20e-6);
    const double longest = std::log(std::max(std::chrono::duration<double>(duration).count(), 40e-6));
    const auto delay = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::exp(std::uniform_real_distribution<>(shortest, longest)(chance))));
    const Outcome killed = Run(scenario, delay);
    SCOPED_TRACE(fmt::format("killed {} µs into {:.0f} µs", delay / std::chrono::microseconds(1),
                             duration / std::chrono::microseconds(1) * 1.0));
    EXPECT_EQ(killed.cashBefore, whole.cashBefore);
    EXPECT_TRUE(killed.cashAfter == whole.cashAfter ||
                (killed.cashAfter == whole.cashBefore && !scenario.resume))
        << "from " << whole.cashBefore << " to " << killed.cashAfter << " where it should be "
        << whole.cashAfter;
    if (scenario.unfinished) {
      EXPECT_EQ(killed.unfinished, "0") << "left to be made again";
    }
    EXPECT_EQ(killed.sales.second, 0) << "a sale was left open";
    if (scenario.proof) {
      EXPECT_EQ(killed.proven, killed.cashAfter == whole.cashAfter)
          << "paid for or not, as " << scenario.proof;
    }
    if (killed.sales.first > 0) {
      EXPECT_EQ(killed.cashAfter, whole.cashAfter) << "a sale was never credited";
    }
    if (killed.cashAfter == whole.cashBefore || killed.resumed) ++beforeTheChange;
  }
  std::cout << fmt::format(
      "{}: {} moments over {:.1f} ms from {} to {} coins, {} of them before the change\n", scenario.name,
      moments, duration / std::chrono::microseconds(1) / 1000.0, whole.cashBefore, whole.cashAfter,
      beforeTheChange);
}

INSTANTIATE_TEST_SUITE_P(Moments, KillTest, testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
