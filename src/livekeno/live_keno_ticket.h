#pragma once

#include <string>
#include <vector>

#include "foundation/live_keno_ticket_data.h"
#include "platform/color.h"
#include "platform/component.h"
#include "protocol/live_keno_rules.h"

class Animator;
class Image;
class Text;

/// One number on a ticket.
class LiveKenoTicketNumber : public Component {
 public:
  Text* numberText = nullptr;
  SceneObject* circle = nullptr;  ///< Marks a hit.

  void SetText(std::string text);
  void SetTextColor(Color color);
  void ToggleCircle(bool shown);
};

/// Shows one ticket. In the rack it counts its hits as the balls land and reports its win; in the checkout it
/// only offers to be edited or deleted.
class LiveKenoTicket : public Component {
 public:
  /// The states of `animator`. The ticket is edge-on `kHalfTurnSeconds` into its turn.
  static constexpr const char* kRestState = "Rest";
  static constexpr const char* kTurnState = "Turn";
  static constexpr float kHalfTurnSeconds = 0.12f;

  static constexpr float verticalWinOffset = 35;
  static constexpr float afterDrawingVerticalOffset = 200;

  /// With the ticket's id, its win without jackpots, and its hits.
  static inline Event<std::string, double, int> OnLiveKenoRewardForTicketCalculated;
  static inline Event<> OnLiveKenoTicketPressed;
  /// Off while many balls are marked at once.
  static inline bool FeedbackOn = false;

  SceneObject* transformHolder = nullptr;  ///< What rises.
  Animator* animator = nullptr;
  Image* background = nullptr;
  std::string defaultTicketSprite;
  std::string wonTicketSprite;
  SceneObject* buttonHolder = nullptr;  ///< Only in the checkout.
  SceneObject* winningTextHolder = nullptr;
  SceneObject* inactiveMask = nullptr;
  SceneObject* spinner = nullptr;
  Text* winHitsText = nullptr;
  Text* winEarningsText = nullptr;
  Text* drawNumberText = nullptr;
  Text* ticketIndexNumberText = nullptr;
  std::vector<LiveKenoTicketNumber*> numberFields;
  Text* betAmountText = nullptr;
  Text* hitAmountText = nullptr;
  Text* markedAmountText = nullptr;
  Color defaultTextColor;
  Color highlightTextColor;
  bool inCheckout = false;

  const LiveKenoTicketData& Data() const { return data; }
  bool IsWinningTicket() const { return isWinningTicket; }
  int GetDrawnNumbersCount() const { return static_cast<int>(drawnNumbers.size()); }

  /// With `fullSetup` it takes part in its draw.
  void SetupTicket(const LiveKenoTicketData& record, bool fullSetup);
  void SetupTicketFromServer(const LiveKenoTicketData& record, const std::vector<int>& winningNumbers);
  /// A sample ticket that wins that jackpot.
  void SetupTicketForJackpotWin(protocol::JackpotType jackpotType, const std::vector<int>& winningNumbers);
  void ResetTicket();
  /// Marks balls that have landed already, without a sound.
  void CatchUp(int drawID, const std::vector<int>& landed);

  /// Turns a winning ticket over, and dims any other.
  void ToggleFinalTicketState();
  void ToggleButtons(bool state);
  void ScrollToThisTicket(int index) const;
  void MoveToExpand(const SceneObject& target, float time, float delay, bool instant);
  void MoveToContract(const SceneObject& target, float time, float delay, bool instant) {
    MoveToExpand(target, time, delay, instant);
  }

  void TicketPressed();
  void EditButtonPressed();
  void DeleteButtonPressed();

 private:
  void OnEnable() override;
  void UpdateForNumber(int drawID, int newNumber);
  void MarkNumber(std::size_t position);
  void OffsetWinningTicket();
  void CalculateTotalWins(int drawID);
  void SaveFinalTicketState(bool winning);
  void RiseTo(float target, bool instant);
  Routine TurnOver();
  /// What the hits so far pay.
  double Win() const;

  LiveKenoTicketData data;
  std::vector<int> drawnNumbers;  // its hits, as they landed
  float height = 0;
  bool fullTicket = false;
  bool isWinningTicket = false;
};
