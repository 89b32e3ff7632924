#pragma once

class AddTicketPopup;
class LiveKenoTicketHolder;
class SceneObject;
class SceneRegistry;

/// The popup with its checkout ("add-ticket", "repeat", "edit", "done", "buy") and its editor ("cell-1" to
/// "cell-80", "quick-pick", "erase", "bet-down", "bet", "bet-up", "confirm", "back").
AddTicketPopup& BuildAddTicketPopup(SceneObject& parent, LiveKenoTicketHolder& rack, SceneRegistry& registry);
