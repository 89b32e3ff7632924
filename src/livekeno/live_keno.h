#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/live_keno_ticket_data.h"
#include "livekeno/draw_finished_object.h"
#include "livekeno/live_keno_records.h"
#include "platform/component.h"

class BigCountdownScreen;
class LiveKenoInfoPanel;
class LiveKenoTicketHolder;
class LiveNumberField;
class WinnersOverlay;
class WinningNumbersBreakScreen;

/// The controller of the live scene: turns the draw clock into the stages of the break and the show of each
/// draw, and has the tickets evaluated after it. Its static signals and flags outlive the scene.
class LiveKeno : public Component {
 public:
  enum class PreShowState { None, PreShowAfterGame, PreShow30Secs, PreShow10Secs, PreShow0Secs };

  /// The seconds that a draw's show lasts, from its draw time.
  static constexpr double totalPassingTime = 60;
  static constexpr double kBreakSeconds = protocol::kDrawInterval.count() - totalPassingTime;

  /// A show is about to start, or to wait for its numbers.
  static inline Event<> OnDrawingStart;
  /// With the draw and the number: a ball has landed, or was marked at once for a player who joins late.
  /// A show that starts over, as on a return to the app, reports its balls again.
  static inline Event<int, int> OnNumberDrawn;
  /// With the draw: all its balls are shown, and the tickets evaluate themselves now.
  static inline Event<int> OnNumberDrawingFinished;
  static inline Event<DrawFinishedObject> OnShowDrawFinishOverlay;
  /// The result panel is to claim and close.
  static inline Event<> OnCloseWinningsUI;

  static inline bool LiveKenoAutoplay = false;
  /// The draws that autoplay has bought since it was last switched.
  static inline int autoGamesPlayed = 0;
  /// An autoplay purchase waits for the server.
  static inline bool awaitingServerResponse = false;
  static inline int hasBoughtTicketsForRoundID = -1;

  // The sums of the draw that was evaluated last.
  static inline double totalWin = 0;
  static inline int winTickets = 0;
  static inline double wonMinorJackpotValue = 0;
  static inline double wonMajorJackpotValue = 0;
  static inline double wonGrandJackpotValue = 0;

  /// A show is running or awaited.
  static inline bool isLiveDrawing = false;
  /// A show is due and its first ball is not yet set up.
  static inline bool waitingForLiveDrawing = false;

  static inline Ref<LiveKeno> instance;

  WinnersOverlay* winnersOverlay = nullptr;
  WinningNumbersBreakScreen* winningNumbersBreakScreen = nullptr;
  BigCountdownScreen* bigCountdownScreen = nullptr;
  LiveKenoTicketHolder* liveKenoTicketHolder = nullptr;
  LiveKenoInfoPanel* infoPanel = nullptr;
  std::vector<LiveNumberField*> numberFields;  ///< From 1 to 80.
  SceneObject* numberFieldsHolder = nullptr;
  std::vector<SceneObject*> autoplayIcons;
  std::vector<SceneObject*> autoPlayTooltips;
  /// The flying ball and where it sets off. Their parents share their origin with that of the cells.
  SceneObject* numberDrawOrigin = nullptr;
  SceneObject* currentlyDrawnNumber = nullptr;
  LiveNumberField* currentlyDrawnNumberField = nullptr;
  SceneObject* loader = nullptr;  ///< Shown while a draw's numbers are awaited.

  /// The info panel clears it when the answer comes.
  bool requestingTicketCount = false;

  /// The draw that took place last is within its minute, and its show has not ended here.
  static bool IsLiveRoundActive() { return instance && instance->liveRoundActive(); }
  PreShowState CurrentShowState() const { return currentShowState; }

  /// Autoplay's purchase for the next draw.
  static void BuyRecentTickets();
  void AutoPlayButtonPressed();
  /// Fetches the tickets of the unclaimed draw, and replays that draw if it is over.
  void CheckServerTickets();

 private:
  static constexpr float drawNumberTravelTime = 0.5f;
  static constexpr float minimumNumberReadTime = 1.4f;
  /// The seconds that count for one ball when catching up.
  static constexpr float timePerDraw = 3;

  /// How far the ball that is being shown has come.
  struct BallProgress {
    float singleNumbersCounter = 0;  // since it set off
    float readNumberCounter = 0;     // since the host began to read it
    bool duringTransition = false;
    bool startReadingNumber = false;
    bool lateTransitionTrigger = false;  // its cell is marked
    bool minimumTimeCompleted = false;
    bool numberAudioCompleted = false;
  };

  // The scene and its stages, in live_keno.cpp.
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnFocus(bool hasFocus) override;
  bool liveRoundActive() const;
  void ResetUIs();
  void ClearActiveUIs();
  void SetupDrawIdNumbers();
  void PreShow();
  void RequestTotalTicketCount();
  void SetupAfterGame();
  void Setup30Secs();
  void Setup10Secs();
  void Setup0Secs();
  /// The steps that all stages share. Returns false when the scene is in that stage already.
  bool EnterStage(PreShowState stage);

  // The show, in live_keno_show.cpp.
  /// Starts the show of the draw that took place last, or waits for its numbers. `continuing` catches up.
  void BeginShow(bool continuing);
  void TryContinueGameplay();
  void SetupNextShow();
  void StartShow(bool continuing);
  void StopShow();
  /// Goes on to the break when a draw's minute has passed without its show. Its tickets are replayed.
  void SkipShow();
  void DrawNumbers(double passedTime);
  void ResetNumbers();
  void HideNumbers();
  int CurrentNumber() const;
  LiveNumberField& FieldOf(int number) const { return *numberFields[number - 1]; }
  void ResetVariablesToInitState() { ball = {}; }
  void StartDrawNextNumber();
  void PrepareNumberTransition();
  void PrepareMovingNumber();
  void SetupTweenObject(int number);
  void DuringNumberTransition();
  void LateDuringNumberTransition();
  void AfterNumberTransition();
  void NumberAudioMinimumTimer();
  void MinimumTimeCompleted();
  void NumberAudioCompleted();
  void FinalizeNumberDraw();
  /// Has the tickets of a draw evaluated, once, and hands the result on. A replayed draw brings its numbers.
  void AfterDrawing(int drawID, const std::optional<std::vector<int>>& serverDrawNumbers,
                    bool fromGotServerTickets);

  // The tickets' wins, resuming and autoplay, in live_keno_tickets.cpp.
  void AddTicketWin(const std::string& ticketID, double ticketWin, int hits);
  void GotServerTickets(const std::vector<LiveKenoTicketData>& tickets,
                        const std::vector<int>& winningNumbers, const JackpotValues& jackpotValues);
  void SetAutoplay(bool on);
  Routine ShowTooltip();

  static inline bool hasSeenBannedMessageThisSession = false;

  PreShowState currentShowState = PreShowState::None;
  double lastPreShowUpdate = 0;
  double lastTotalTicketRequest = 0;
  float timeUntilTotalTicketRequest = 0;
  bool reportedNoTimetable = false;

  int currentDrawID = -1;
  int currentDrawNumberIndex = -1;
  int drawsRemaining = protocol::kBallsPerDraw;
  BallProgress ball;
  int latestFinishedDrawing = -1;
  int afterDrawingCalledForID = 0;

  RoutineHandle tooltipRoutine;
};
