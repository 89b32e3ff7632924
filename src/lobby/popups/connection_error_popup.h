#pragma once

#include "foundation/standard_popup.h"

class Text;

/// Tells the player that Live Keno can't reach the server, and leads back to the lobby.
class ConnectionErrorPopup : public StandardPopup {
 public:
  enum class ErrorState { TicketSubmit, TimetableRequestLobby, TimetableRequestGame, OutcomeRequest, Other };

  static inline Ref<ConnectionErrorPopup> instance;

  Text* header = nullptr;
  Text* connectionErrorText = nullptr;

  /// Does nothing in a scene without this popup. Every reason reads the same.
  static void Show(ErrorState reason);
  void ContinueButtonPressed();
};
