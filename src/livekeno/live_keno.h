#pragma once

#include "livekeno/draw_finished_object.h"
#include "platform/component.h"

/// The controller of the live scene. Its static signals and flags outlive the scene.
class LiveKeno : public Component {
 public:
  /// The seconds that a draw's show lasts, from its draw time.
  static constexpr double totalPassingTime = 60;

  /// A show is about to start, or to wait for its numbers.
  static inline Event<> OnDrawingStart;
  /// With the draw and the number: a ball has landed, or was marked at once for a player who joins late.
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
};
