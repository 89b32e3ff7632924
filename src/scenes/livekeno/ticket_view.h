#pragma once

#include "platform/geometry.h"

class LiveKenoTicket;
class SceneObject;

/// A ticket in its own units, and the scales at which the rack and the checkout show it.
constexpr Vec2 kTicketSize{520, 244};
constexpr float kRackTicketScale = 0.8f;
constexpr float kCheckoutTicketScale = 0.775f;

/// Both are built hidden, and show the ticket of that slot. The first is the button "ticket-<slot + 1>".
LiveKenoTicket& BuildRackTicket(SceneObject& parent, int slot);
/// Scaled by `kCheckoutTicketScale`, with the buttons "edit-<slot + 1>" and "delete-<slot + 1>".
LiveKenoTicket& BuildCheckoutTicket(SceneObject& parent, int slot);
