#pragma once

#include <vector>

#include "foundation/live_keno_ticket_data.h"
#include "platform/event.h"

/// Sees a purchase of tickets through to its end, whichever scene is open by then.
///
/// A purchase is written down before it is sent, and struck out in the frame that debits it. One that gets no
/// answer, because the network or the process went away, stays open until the server has said whether it
/// holds the tickets. One purchase is open at a time, and one draw unclaimed.
class TicketPurchase {
 public:
  using Tickets = std::vector<LiveKenoTicketData>;

  /// With all of the player's tickets for the draw, after the new ones have been debited.
  static inline Event<Tickets> OnAccepted;
  /// With the new tickets. `OnAccepted` can still follow, if only the server's answers were lost.
  static inline Event<Tickets> OnRefused;

  static double CostOf(const Tickets& tickets);
  /// The cost of the purchase that is open, which nothing else may spend until it is settled.
  static double HeldCoins();

  static bool IsOpen();
  /// Whether the player has tickets of an unclaimed draw beside `held`, which are for `drawID`. Only one draw
  /// is remembered and the server takes only a whole list, so no purchase may be sent then.
  static bool HasOtherTickets(int drawID, const Tickets& held);
  /// Whether that draw is the unclaimed one, and all that its result depends on is known.
  static bool IsPayable(int drawID);

  /// `bought` must not be empty, and neither `IsOpen` nor `HasOtherTickets` may hold.
  static void Send(const Tickets& held, const Tickets& bought);
  /// Asks the server about a purchase that got no answer, until it is known what became of it.
  static void SettleIfInDoubt();
};
