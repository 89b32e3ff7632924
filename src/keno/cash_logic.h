#pragma once

#include <span>

#include "keno/game_mode_type.h"
#include "platform/component.h"

/// The bets and the payout. A round costs the bet value, the coins of one credit, times the bet increment,
/// its credits. The video Keno scene holds one, with nothing to set.
class CashLogic : public Component {
 public:
  static inline Event<> OnInteruptBlinking;
  static inline Event<> OnStartGameAfterMaxBet;
  static inline Event<> OnBetValueChanged;
  static inline Event<> OnUpdateBetAmount;
  static inline Event<> OnPaytableUpdate;
  static inline Event<> OnUpdateAvailableCreditAmount;
  static inline Event<double> OnShowWinAmount;     ///< In credits.
  static inline Event<int> OnHighlightWinBracket;  ///< With the catches.
  static inline Event<> OnInitializeBonusGames;
  static inline Event<double> OnShowWinAmountBonusGame;  ///< In credits.
  static inline Event<double> OnSetNewBonusGameWins;     ///< The free-game total, in credits.
  static inline Event<> OnCurrentBonusGameCalculationFinished;

  /// Whether the last paid round won anything.
  static inline bool DidWin = false;

  static double GetBetValue(int index);
  static int GetBetValuesCount();
  /// A stored position outside its list reads as the default.
  static double GetCurrentBetValue();
  static double GetCurrentLiveBetValue();
  /// The credits that a round of the mode can cost, in ascending order.
  static std::span<const int> BetIncrements(GameModeType mode);
  /// The one of them that the player chose last.
  static int StoredBetIncrement(GameModeType mode);
  /// What a round costs, in coins.
  static double Stake();

  /// Whether the coins that no Live Keno purchase holds cover the stake.
  static bool ValidateBetAmount();
  /// What the current draw wins, before the multiplier of free games.
  static double RoundWinInCredits();
  static bool HasValidWin();
  static void CheckForBiggestWinStat(double win);
  static double GetTotalBonusGamesWins() { return currBonusGameTotalWins; }

 private:
  void OnEnable() override;
  void Bet1();
  void BetMax();
  void CurrentBetValue();
  void RemoveBetPlacement();
  void RewardWinEarnings();
  void RewardWinEarningsBonusGameInit();
  void ResetBonusWins();
  void AddWinAmountToTotalBonusWins();
  void AddBonusGameExtraCredits();
  static void SetBonusWins(double credits);

  static inline double currBonusGameTotalWins = 0;  // in credits
};
