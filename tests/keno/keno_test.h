#pragma once

#include <deque>
#include <optional>
#include <ostream>

#include "foundation/globals_accessor.h"
#include "keno/base_game.h"
#include "keno/game_handler.h"
#include "support/game_test.h"

/// What a draw does for the picks.
struct Outcome {
  int catches = 0;
  /// The eggs drawn. Otherwise 1 when the scarab or the power ball is a pick, or all devils are drawn.
  int feature = 0;

  auto operator<=>(const Outcome&) const = default;
};

/// The credits that each credit bet wins, from the tests' own copy of the paytables.
double ListedWin(GameModeType mode, int picks, int catches);

inline void PrintTo(GameModeType mode, std::ostream* out) { *out << ToString(mode); }

/// Plays the video Keno screen, at the default bet value.
class KenoTest : public GameTest {
 protected:
  static constexpr double kCredit = 25;
  static constexpr double kStartCash = 100'000;

  KenoTest();
  ~KenoTest() override { EXPECT_EQ(doubleStarts, 0); }

  /// Boots as a player who is no longer new, with four picks, at the highest speed.
  void Prepare();
  /// Prepares if need be, and shows the mode's screen.
  void Open(GameModeType mode);

  /// Has the next rounds, paid or free, end like this, by seeding their draws. Later ones are left to chance.
  void Rig(Outcome outcome, int rounds = 1);
  void StartAutoPlay(std::string_view choice);
  /// Waits until the player is in control again.
  void Settle(Here here = Here::current());
  void PlayRound(Outcome outcome);

  static BaseGame& Game() { return GameHandler::Game(); }
  /// The balance's change since the start, in credits.
  static double Gain() { return (GlobalsAccessor::Cash() - kStartCash) / kCredit; }
  int TimesHeard(std::string_view sound) const;

  int roundsStarted = 0;  ///< Free games included.
  int stakesTaken = 0;
  int doubleStarts = 0;  ///< Rounds refused because another was under way; any left fail the test.

 private:
  void OnRoundStarted();

  bool prepared = false;
  std::deque<Outcome> riggedOutcomes;
  std::optional<std::uint64_t> roundSeed;
  std::vector<std::string> sounds;
};

/// The same in each of the seven modes.
class KenoModeTest : public KenoTest, public testing::WithParamInterface<GameModeType> {};
