#pragma once

#include <string>

#include "foundation/events.h"
#include "platform/component.h"

class CoinGiftPopup;

/// Asks the backend for a gift and an offer each time the player returns, and shows them at a quiet moment.
class GrabEventHandler : public Component {
 public:
  static inline Ref<GrabEventHandler> instance;
  /// Raised for each answer, with whether it held something.
  static inline EventBool OnCoinsDataReceived;
  static inline EventBool OnOfferDataReceived;

  CoinGiftPopup* giftedCoinsPopup = nullptr;

  /// Reads both keys once, as soon as a player is logged in and no free games run.
  void ActivateGrabEvents();
  /// The same at a faster pace, once in a process.
  void RemoteActivateGrabEvents();
  void CancelGrabInvoke() { poll.Stop(); }

  /// Shows the stored pack, which follows a bought one.
  static void ShowNextOffer();

 private:
  void OnCreate() override;
  void StartPoll(float period);
  void CheckGrabEvents();
  /// Whether the daily wheel is open, in which case `then` runs when it has closed.
  bool WaitsForWheel(Action then);

  void GrabCoins();
  void ShowCoinsPopup(const std::string& value);

  void GrabOffer();
  void ShowOfferAfterInit(const std::string& packText);
  void ShowOfferPopup(const std::string& packText, bool isNextOffer);
  /// Unless its day has run out while it waited.
  void ShowCurrentPack();

  static inline bool allowGrabHandler = false;
  RoutineHandle poll;
};
