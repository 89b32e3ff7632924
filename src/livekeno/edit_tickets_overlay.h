#pragma once

#include <vector>

#include "foundation/live_keno_ticket_data.h"
#include "platform/component.h"
#include "protocol/live_keno_rules.h"

class AddTicketPopup;
class LiveNumberField;
class Text;

/// The page of the add-ticket popup on which one ticket gets its numbers and its stake.
class EditTicketsOverlay : public Component {
 public:
  static constexpr int maxPickCount = protocol::kMaxPicks;

  static inline Event<> OnPaytableUpdate;
  static inline Event<> OnUpdateBetAmount;
  static inline Event<> OnReturnedFromEdit;

  AddTicketPopup* addTicketPopup = nullptr;
  Text* ticketNumberText = nullptr;
  Text* markedAmountText = nullptr;
  Text* currentBetAmountText = nullptr;
  std::vector<LiveNumberField*> numbers;  ///< From 1 to 80.

  void InitEmpty();
  /// Opens on a pending ticket, which stays as it is unless the player confirms.
  void InitEdit(const LiveKenoTicketData& data);
  void Hide();

  void TogglePicks(int number);
  bool IsPick(int number) const;
  int GetCurrentPickCount() const { return static_cast<int>(currentPicks.size()); }
  void DebugSelectNumbers(std::vector<int> picks) { SetPicks(std::move(picks), false); }

  bool IsEditing() const;
  /// 0 while it is closed.
  double GetCurrentTicketBetAmount() const;
  /// The ticket's slot, or -1 while it is closed.
  int EditedTicketID() const { return IsEditing() ? ticketNumber : -1; }

  void BackButtonPressed();
  void DecreaseBetButtonPressed() { StepBet(-1); }
  void IncreaseBetButtonPressed() { StepBet(1); }
  void BetNumberButtonPressed();
  void QuickPickButtonPressed();
  void EraseButtonPressed();
  void ConfirmButtonPressed();

 private:
  void OnEnable() override;
  void SetUI();
  void RefreshMarkedText();
  void UpdateBetAmount();
  void SetPicks(std::vector<int> picks, bool instant);
  static void StepBet(int levels);
  static void AnnounceChange();

  int drawNumber = 0;
  int ticketNumber = 0;
  std::vector<int> currentPicks;  // in the order picked
};
