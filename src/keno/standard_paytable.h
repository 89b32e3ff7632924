#pragma once

#include <array>
#include <map>

#include "keno/game_mode_type.h"
#include "keno/round_states.h"
#include "platform/component.h"

/// From catches to the credits won for each credit bet. Catches that pay nothing have no entry.
using CatchMap = std::map<int, double>;

/// What a round of one mode pays.
class IPaytable {
 public:
  virtual ~IPaytable() = default;

  virtual GameModeType Type() const = 0;
  /// By pick count, with an empty entry for 0 picks.
  virtual const std::map<int, CatchMap>& FullPaytable() const = 0;
  /// Empty for a pick count that can't be played.
  virtual const CatchMap& GetPaytable(int currPicks) const = 0;
  /// The multiplier for that many of the mode's special numbers drawn.
  virtual double GetSpecialWinMultiplier(int matches) const = 0;

  /// 0 where the table has no entry.
  double Payout(int picks, int catches) const;
};

/// The base of the eight tables, which need no scene. In one, an enabled table also shows and hides its
/// bonus display with the rounds, whichever mode is played.
class StandardPaytable : public Component, public IPaytable {
 public:
  /// As `[picks][catches]`; 0 where the catches pay nothing.
  using Grid = std::array<std::array<double, 11>, 11>;

  SceneObject* bonusUI = nullptr;  ///< Optional.

  GameModeType Type() const override { return type; }
  const std::map<int, CatchMap>& FullPaytable() const override { return fullPaytable; }
  const CatchMap& GetPaytable(int currPicks) const override;
  double GetSpecialWinMultiplier(int /*matches*/) const override { return 1; }
  virtual double GetBonusGameMultiplier() const { return 1; }

 protected:
  StandardPaytable(GameModeType type, const Grid& grid);

 private:
  void OnEnable() override;
  virtual void ToggleBonusUI(BonusUIState /*state*/, int /*number*/) {}
  void ShowBonusUI();
  void HideBonusUI();

  GameModeType type;
  std::map<int, CatchMap> fullPaytable;
};
