#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "keno/game_mode_type.h"
#include "platform/component.h"

class Text;

/// A developer's tool: simulates games of one mode for each pick count, and shows what they return. It
/// touches no player state.
class OddChecker : public Component {
 public:
  static constexpr std::array kModes = {GameModeType::Classic, GameModeType::Vidirir, GameModeType::Dizovezuz,
                                        GameModeType::TripleTrouble, GameModeType::DizovezuzMax};

  /// In credits.
  struct Tally {
    double won = 0;
    double spent = 0;
    double bonusGameEarnings = 0;

    double ReturnInPercent() const { return (won + bonusGameEarnings) / spent * 100; }
  };

  GameModeType mode = GameModeType::Classic;  ///< One of `kModes`.
  int gameAmount = 1000;                      ///< For each pick count.
  /// The games between two frames. With 0 there is a frame only after the first; with -1, after each.
  int nextFrameAfterGames = 1000;
  Text* conditionDataText = nullptr;
  Text* resultText = nullptr;

  std::map<int, Tally> debugResults;  ///< By pick count.

  static std::string SceneName(GameModeType mode) { return "OddChecker" + std::string(ToString(mode)); }

 private:
  void OnStart() override;
  Routine Simulate();
  void PlayGame(Tally& tally);
  /// Draws 20 numbers, and gives what they win for each credit bet.
  double Roll();
  bool DrawsAllDevils() const;
  double PlayFreeGames(int games, int stake) const;
  void ShowResults() const;

  std::vector<int> playerPicks;
  std::vector<int> randomRolls;
};
