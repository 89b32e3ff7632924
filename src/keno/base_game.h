#pragma once

#include <string>
#include <vector>

#include "keno/game_mode_type.h"
#include "keno/round_states.h"
#include "keno/unpaid_round.h"
#include "platform/component.h"

class BonusGameFinishOverlay;
class BonusGameStartOverlay;
class LiveNumberField;
class NumberField;
class Text;

/// The round that all video Keno modes share: the picks, the checks and the stake, the draw, the reveal ball
/// by ball, and the wrap-up, which hands the board back or schedules the next automatic round. A mode
/// overrides only the steps in which it differs.
///
/// One stake buys exactly one draw: nothing starts a round while another is revealed or scheduled.
class BaseGame : public Component {
 public:
  static constexpr int numberRange = 80;
  static constexpr int computerRolls = 20;
  static constexpr int maxPickAmount = 10;
  static constexpr int gamesTillNextAd = 60;
  /// Seconds between two balls and between two automatic rounds, at game speed 1.
  static constexpr float waitDuration = 0.3f;
  static constexpr float nextAutoGameDelay = 0.75f;

  /// The board and the bars refuse input. Stays set between the rounds of an auto-play.
  static inline bool IsGameActive = false;
  /// From the announcement of free games until their finish overlay has closed.
  static inline bool IsBonusGame = false;
  /// The board shows the picks alone, and no draw.
  static inline bool HasResetFields = false;

  // The state of `PayoutSimulator`, which only a developer switches on.
  static inline bool simulatorEnabled = false;
  static inline int simulatorGames = 200;
  static inline double simulatorStartBalance = 0;
  static inline double simulatorWins = 0;
  static inline double simulatorSessions = 0;
  static inline double simulatorTotalReturn = 0;

  // The game and the picks.
  static inline Event<> OnGameLoadedAndReady;
  static inline Event<> OnNewRoundReadyWithUserInput;
  static inline Event<> OnMarksUpdated;
  static inline Event<> OnPaytableUpdate;

  // The start of a round.
  static inline Event<> OnHideWinAmount;
  static inline Event<> OnResetPaytableColor;
  static inline Event<> OnWrongPlayerPickAmount;
  static inline Event<> OnNotEnoughCash;
  static inline Event<int> OnNotEnoughCashAutoBreak;  ///< With the rounds that the auto-play has played.
  static inline Event<> OnSetButtonsAfterTicking;
  static inline Event<> OnStartRoundUIEvent;
  static inline Event<> OnRemoveBetPlacement;
  static inline Event<int> OnUpdateAutoGamesRemainingButton;

  // The reveal and the end of a round.
  static inline Event<> OnPrepareNumberDrop;
  static inline Event<int, int, bool> OnDropNumber;  ///< The number, its `SpecialState`, "from the right".
  static inline Event<int> OnToggleNumberField;
  static inline Event<> OnRewardWinEarnings;
  static inline Event<> OnGameWrapUpNoAutoGamesFollowUp;

  // A mode's bonus display.
  static inline Event<BonusUIState, int> OnInitBonusUI;
  static inline Event<> OnShowBonusUI;
  static inline Event<> OnHideBonusUI;

  // Free games.
  static inline Event<bool> OnInitSetBonusGamePanels;
  static inline Event<> OnRewardWinEarningsAndInitBonusGame;
  static inline Event<> OnHideUIPreparationForBonusGame;
  static inline Event<> OnRefreshBonusGameTexts;
  static inline Event<> OnAddWinCreditsToTotalBonusWinCredits;
  static inline Event<> OnAddBonusGameExtraCredits;
  static inline Event<> OnOutOfBonusGames;

  /// The 80 cells, in the order of their numbers.
  std::vector<NumberField*> numberFields;
  std::vector<LiveNumberField*> liveNumberFields;
  /// The modes with free games need both overlays.
  BonusGameStartOverlay* bonusGameStartOverlay = nullptr;
  BonusGameFinishOverlay* bonusGameFinishedOverlay = nullptr;
  /// The parent of Davezavor Evu's multiplier display; unset in the other modes.
  SceneObject* bonusUI = nullptr;
  /// A free-game display of the template's own. All optional: the bottom bar has one.
  SceneObject* bonusGamePanels = nullptr;
  Text* bonusGameWins = nullptr;
  Text* bonusGamesCompleted = nullptr;
  Text* bonusGamesRemaining = nullptr;

  const GameModeType type;
  const int minPickAmount;

  std::vector<int> playerPicks;
  std::vector<int> randomComputerRolls;  ///< In the order of the reveal.
  int currHits = -1;                     ///< The picks on which a ball has landed; -1 until the first.
  int specialMatches = 0;                ///< The eggs or devils among this round's numbers.

  int autoGamesRemaining = 0;  ///< During free games, the free games.
  bool autoGamesUntilBonusGame = false;
  bool wasAutoMode = false;

  int remainingBonusGames = 0;
  int completedBonusGames = 0;
  bool IsBonusRound = false;
  bool InitBonusGame = false;    ///< The round being revealed has won free games.
  bool DoInitBonusGame = false;  ///< From the end of that reveal until the first free game.

  void TogglePicks(int number);
  void QuickPick();
  void ClearPicks();
  bool IsPick(int number) const;
  int GetPlayerPickCount() const { return static_cast<int>(playerPicks.size()); }

  void DoRoll();
  static bool IsGameRunning() { return IsGameActive; }
  /// From the stake until the payout.
  bool IsRevealing() const { return showRollsRoutine.IsRunning(); }
  int GetMatchingNumbers() const;
  bool HasSpecialMatches() const { return specialMatches > 0; }
  double GetSpecialWinMultiplier() const { return specialWinEarningMultiplier; }

  void StartAutoGames(int autoGames);
  void StartAutoGamesUntilBonusGame();
  /// Parks what is left of an auto-play, and plays the free games as automatic rounds.
  void StartBonusGameAutoGames(int autoGames);
  /// Ends the auto-play after the current round. A parked remainder stays.
  void ClearAutoGameBuffer();
  /// Also true for a parked auto-play, and from the winning of free games until their end.
  bool IsAutoGamesActive() const;
  bool HasAutoGamesLeft() const { return rememberNonBonusGameAutoGames > 0; }
  /// During free games their number. Otherwise the parked remainder, which this call takes.
  int GetAutoGamesRemaining();
  /// Forgets a finished auto-play, and lets the screen sleep again.
  void LeaveAutoMode();

  virtual int BonusGamesAmount() const { return 0; }
  virtual std::string BonusGamesCondition() const { return {}; }
  /// The credits with which the free-game total starts, and those that a free game can add to it.
  virtual int BonusGameStartCredits() const { return 0; }
  virtual int BonusGameExtraCredits() const { return 0; }
  bool IsBonusGameActive() const { return remainingBonusGames > 0; }
  double GetBonusGameWinMultiplier() const { return bonusGameWinMultiplier; }

  void RefreshBonusGameTexts();
  void SetNewBonusGameWins(double credits);
  void SetBonusGamePanels(bool shown);

 protected:
  explicit BaseGame(GameModeType type, int minPickAmount = 2) : type(type), minPickAmount(minPickAmount) {}

  // The steps in which a mode can differ, in the order of a round.
  virtual void ValueInitialization() {}
  /// The checks have passed, and nothing has been shown or debited yet.
  virtual void OnRoundAccepted() {}
  /// `randomComputerRolls` is set, and no ball has been shown yet.
  virtual void OnNumbersDrawn() {}
  /// What the player is owed once the numbers are drawn.
  virtual UnpaidRound Owed() const;
  /// What the mode shows, and waits for, before the ball at `index`.
  virtual Routine AnnounceBall(int index);
  virtual void DropBall(int index);
  /// The number's ball has landed.
  virtual void ToggleNumberField(int number);
  /// The last ball's interval is over.
  virtual void SettleRound();
  virtual void GameWrapUp();

  virtual void StartBonusGames() {}
  virtual void GameWrapUpBonus() {}
  virtual void FinishBonusGames() {}
  virtual void SetupBonusUI(BonusUIState /*state*/, int /*number*/) {}
  virtual void ShowBonusUI() {}
  virtual void HideBonusUI() {}

  /// Drops the ball at `index` in that look, or in its caught form when it is a pick.
  void DropBallAs(int index, SpecialState look);
  /// `look`, or its caught form when the number is a pick.
  SpecialState LookOf(int number, SpecialState look) const;
  bool IsBallAt(int index, int number) const;
  /// That many intervals between two balls, at the player's game speed.
  static Seconds Intervals(float count);
  NumberField& FieldOf(int number) const { return *numberFields.at(number - 1); }
  /// Pays an ordinary round and, unless an automatic one follows, frees the board.
  void PayRound();
  void ScheduleNextRound();

  double specialWinEarningMultiplier = 1;
  double bonusGameWinMultiplier = 1;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;
  void ListenToControls();
  void ListenToRound();
  void ListenToFreeGames();
  void ListenToDebugTools();

  void SetPicks(std::vector<int> picks);
  void UpdateAllNumberFieldsUI();

  void PreDoRoll();
  /// Returns false when the round is refused.
  bool MainDoRoll();
  bool CheckPicks();
  bool CheckStake();
  void TakeStake();
  void TrackGame() const;
  void PostDoRoll();
  std::vector<int> DrawNumbers() const;
  Routine SetPickUI();
  void CheckForInterstitialAd();
  Routine AutoDoRoll();

  int rememberNonBonusGameAutoGames = 0;
  int autoGamesPlayed = 0;
  RoutineHandle showRollsRoutine;
  RoutineHandle nextRoundRoutine;
};
