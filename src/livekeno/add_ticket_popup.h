#pragma once

#include <vector>

#include "foundation/live_keno_ticket_data.h"
#include "foundation/standard_popup.h"

class CheckoutTicketsOverlay;
class EditTicketsOverlay;
class LiveKenoTicketHolder;
class Text;

/// Where tickets for the next draw are prepared. It shows either the checkout or the editor, under the time
/// that is left and the sums of the prepared tickets.
class AddTicketPopup : public StandardPopup {
 public:
  static inline Ref<AddTicketPopup> instance;

  Text* totalBetText = nullptr;
  Text* ticketsText = nullptr;
  Text* nextDrawTimerText = nullptr;
  EditTicketsOverlay* editTicketsOverlay = nullptr;
  CheckoutTicketsOverlay* checkoutTicketsOverlay = nullptr;
  LiveKenoTicketHolder* liveKenoTicketHolder = nullptr;
  SceneObject* gameStartedInfoOverlay = nullptr;

  /// Prepared and not yet sent, each in a slot of its own. Closing the popup keeps them.
  std::vector<LiveKenoTicketData> pendingCheckoutTickets;
  /// For diagnosis: what `SelectWinningNumbers` picks from.
  std::vector<int> winningNumbers;

  /// Opens on the checkout with `noTickets`, and otherwise on a new ticket.
  static void PlusPressed(bool noTickets);
  static int GetActiveTickets() { return static_cast<int>(instance->pendingCheckoutTickets.size()); }
  /// Tells the player that no further ticket fits.
  static void ShowTicketLimit();

  /// The smallest slot that neither a pending ticket nor the rack uses, or -1.
  int GetNextFreeTicketNumber() const;
  void RemovePendingTicket(int slot);
  void ClearCheckoutTickets() { pendingCheckoutTickets.clear(); }
  void RefreshTopUI();
  void ForceCloseAllAndClear();

  void OnContinueFromInfoOverlayButtonPressed();
  void OnInfoButtonPressed();
  void SelectWinningNumbers(int amount);

 private:
  void OnCreate() override;
  void OnActivated() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void ShowTime();
  void SetInitialTopUI();
  void ForceCloseOnGameStart();
  void RestorePendingTickets(const std::vector<LiveKenoTicketData>& refused);

  bool takesBackKey = false;
};
