#pragma once

#include <array>

#include "livekeno/draw_finished_object.h"
#include "platform/component.h"

class Button;
class CoinsExplosionTarget;
class LiveKenoTicketHolder;
class Text;
class WinSoundLoopHandler;

/// The result panel: shows what the player's tickets won in a draw, goes through them on the rack, and pays
/// when the player claims or, for a draw that was watched, when the next one draws near.
class DrawFinishedBottomUI : public Component {
 public:
  struct JackpotLine {
    SceneObject* holder = nullptr;
    Text* text = nullptr;
  };

  static inline Event<> DrawFinishedBottomUIShow;
  static inline Event<> DrawFinishedBottomUIHide;
  /// A result is on show.
  static inline bool isActive = false;

  SceneObject* drawFinishedBottomHolder = nullptr;  ///< Not this component's own object, which stays on.
  Text* winnerTicketsAmountText = nullptr;
  Text* totalWinText = nullptr;
  LiveKenoTicketHolder* liveKenoTicketHolder = nullptr;
  Button* okayButton = nullptr;
  std::array<JackpotLine, 3> jackpots;  ///< Minor, major and grand.
  WinSoundLoopHandler* winSoundLoopHandler = nullptr;
  CoinsExplosionTarget* coinsExplosionTarget = nullptr;

  /// A result that is left unclaimed comes back, and must not count towards the player's statistics again.
  static bool WasShownBefore(int drawID);

  bool HasWon() const { return data.totalCashWon > 0; }
  void OkayButtonPressed();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { isActive = false; }

  void Init(const DrawFinishedObject& result);
  void HoldBack(int drawID) const;
  void ShowAmounts();
  Routine ShowWinningAnimation();
  void ForceClosing();
  void RewardWins();
  void LogRound() const;
  void CoinsLanded();
  void HideAndCloseOverlay();
  void ResetTickets() const;
  void Hide();
  std::array<double, 3> JackpotsWon() const {
    return {data.minorJackpotWon, data.majorJackpotWon, data.grandJackpotWon};
  }

  DrawFinishedObject data;
  bool coinsAnimating = false;  // claimed, and the coins have not landed yet
};
