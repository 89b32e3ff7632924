#pragma once

#include <vector>

#include "foundation/live_keno_ticket_data.h"
#include "platform/component.h"

class AddTicketPopup;
class Button;
class LiveKenoTicket;
class Text;

/// The page of the add-ticket popup that lists the prepared tickets, and buys them.
class CheckoutTicketsOverlay : public Component {
 public:
  static inline Event<> OnSendTicketToCheckout;
  /// A purchase was sent while the rack was empty.
  static inline Event<> OnFirstTicketsBought;
  static inline Event<> OnMessageHide;

  AddTicketPopup* addTicketPopup = nullptr;
  Button* recentTicketsButton = nullptr;
  std::vector<Button*> addTicketsButtons;
  SceneObject* bottomUINoTickets = nullptr;
  SceneObject* bottomUITickets = nullptr;
  SceneObject* bottomUIEdit = nullptr;
  Text* repeatLastTicketsAmountText = nullptr;
  Text* buyTicketsAmountText = nullptr;
  Text* winUpToText = nullptr;
  std::vector<LiveKenoTicket*> tickets;  ///< By slot.
  SceneObject* noTicketsText = nullptr;
  SceneObject* noTicketsAddedHolder = nullptr;

  /// The smallest slot that is not taken, or -1.
  static int GetNextAvailableIndex(const std::vector<int>& takenIndices);

  /// With `refresh`, the edit mode stays on.
  void Init(bool refresh);
  void Hide();
  /// Replaces a pending ticket of the same slot.
  void SendTicketToCheckout(const LiveKenoTicketData& data);
  /// Makes the tickets of the last purchase pending again, for that draw.
  void RepeatRecentTickets(int drawID);
  /// Sends the pending tickets, which the rack shows greyed until the server answers. The caller has checked
  /// the coins, the draw and `CanSend`.
  void SendPendingTickets();
  /// Whether that many more tickets can be sent for the draw now; if not, the player is told why.
  bool CanSend(int drawID, int count) const;
  /// Hides the views of that draw and of earlier ones.
  void ResetTickets(int removeID);

  // Both leave out the ticket of that slot.
  int GetCurrentTicketCount(int ignoreID) const;
  double GetPreparedTicketBetAmount(int ignoreID) const;

  void BuyTicketsButtonPressed();
  void EditButtonPressed();
  void CancelEditButtonPressed();
  void AddTicketButtonPressed();
  void RepeatLastTicketsButtonPressed();

 private:
  void SetupCheckoutTickets(bool refresh);
  void RefreshButtons();
  void SetEditState(bool state);
  void CheckForValidTickets();
  std::vector<LiveKenoTicketData>& Pending() const;
  /// How many more tickets the rack can take.
  int RoomInRack() const;

  bool editState = false;
};
