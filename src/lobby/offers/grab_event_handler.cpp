/*
 * Polls until the player is logged in and no bonus game is running, then asks the backend for gift
 * coins and for a special offer. Gifts go through GiftEscrow to the coin popup. Offers wait for
 * the store, become the current pack, are deleted on the backend and are then shown. Both hold
 * back while the daily wheel is open, and offers also during auto games. OnCoinsDataReceived and
 * OnOfferDataReceived report whether there was something to show.
 */
#include "lobby/offers/grab_event_handler.h"

#include <fmt/format.h>

#include "foundation/qb_time.h"
#include "keno/base_game.h"
#include "keno/game_handler.h"
#include "lobby/application_initialize_handler.h"
#include "lobby/offers/coin_gift_popup.h"
#include "lobby/offers/gift_escrow.h"
#include "lobby/offers/grab_playfab_event.h"
#include "lobby/offers/live_ops_pack_data.h"
#include "lobby/offers/special_offer_popup.h"
#include "lobby/shop/purchase_flow.h"
#include "lobby/wheel/daily_bonus_wheel_overlay.h"
#include "platform/log.h"
#include "platform/services.h"
#include "services/zoz.h"

void GrabEventHandler::OnCreate() {
  instance = this;
  ApplicationInitializeHandler::OnRemoteActivateGrabEvents.AddListener(this,
                                                                       &GrabEventHandler::ActivateGrabEvents);
  DailyBonusWheelOverlay::OnRemoteActivateGrabEvents.AddListener(this, &GrabEventHandler::ActivateGrabEvents);
}

void GrabEventHandler::ActivateGrabEvents() {
  // A running poll keeps its timer; after CheckGrabEvents has stopped it, the next event starts a
  // new one.
  if (!poll.IsRunning()) StartPoll(0.5f);
}

void GrabEventHandler::RemoteActivateGrabEvents() {
  // Acts only if allowGrabHandler was still false, and then replaces a running poll with a faster
  // one, every 0.1 instead of 0.5 seconds.
  if (!std::exchange(allowGrabHandler, true)) StartPoll(0.1f);
}

void GrabEventHandler::StartPoll(float period) {
  poll.Stop();
  poll = ScheduleRepeatingCall(period, period, [this] { CheckGrabEvents(); });
  // Checks at once instead of waiting a full period. This has to follow the assignment: a
  // successful check stops the poll, and in the reverse order the new poll would start after that
  // stop and keep running.
  CheckGrabEvents();
}

void GrabEventHandler::CheckGrabEvents() {
  // Returning before the stop keeps the poll alive, so the check is repeated until both conditions
  // allow it.
  if (!Services::Get<BackendClient>().IsClientLoggedIn() || BaseGame::IsBonusGame) return;
  poll.Stop();
  GrabCoins();
  GrabOffer();
}

// True means that the wheel is open and the action will run when it closes, so the caller must
// return without showing its popup.
bool GrabEventHandler::WaitsForWheel(Action then) {
  if (!DailyBonusWheelOverlay::IsActive()) return false;
  EventExtension::AddSingleCallListener(DailyBonusWheelOverlay::OnClosed, this, std::move(then));
  return true;
}

void GrabEventHandler::GrabCoins() {
  // The deletion count is captured when the request goes out. If it has changed when the answer
  // arrives, the value may date from before the deletion and could pass for a new gift, so the
  // backend is read again.
  const auto onValue = [this, deletions = GiftEscrow::Deletions()](const std::string& value) {
    if (deletions != GiftEscrow::Deletions()) return GrabCoins();
    if (!value.empty()) Log::Info("GRABEVENT : FREE COINS = " + value);
    ShowCoinsPopup(value);
  };
  const auto onError = [](const PlayFabError&) {
    OnCoinsDataReceived.Invoke(false);
    Log::Info("GRABEVENT FREE COINS ERROR");
  };
  GrabPlayfabEvent::GrabEventFreeCoins({this, onValue, onError});
}

void GrabEventHandler::ShowCoinsPopup(const std::string& value) {
  const std::optional<std::int64_t> sent = GiftEscrow::NewGiftIn(value);
  const std::optional<std::int64_t> unclaimed = GiftEscrow::Unclaimed();
  // An unclaimed gift is reason enough to go on, so one left over from before is offered again
  // even when the backend sends nothing.
  if (!sent && !unclaimed) return OnCoinsDataReceived.Invoke(false);
  // Read again by then: what the backend holds now may have been replaced or taken.
  if (WaitsForWheel([this] { GrabCoins(); })) return;
  if (!unclaimed) GiftEscrow::Take(*sent);  // else the new gift waits on the backend for its turn
  // Reads from the escrow in both cases: with 500 unclaimed and 700 on the backend, the popup
  // offers 500.
  giftedCoinsPopup->Show(*GiftEscrow::Unclaimed());
  OnCoinsDataReceived.Invoke(true);
}

void GrabEventHandler::GrabOffer() {
  const auto onValue = [this](const std::string& value) {
    // Without a popup the offer counts as not received. It stays on the backend, since only
    // ShowOfferPopup requests the deletion.
    if (value.empty() || !SpecialOfferPopup::instance) return OnOfferDataReceived.Invoke(false);
    Log::Info(fmt::format("GRABEVENT : SPECIAL OFFER = {}: {}", value,
                          PurchaseFlow::IsStoreReady() ? "True" : "False"));
    ShowOfferAfterInit(value);
    OnOfferDataReceived.Invoke(true);
  };
  const auto onError = [](const PlayFabError&) {
    OnOfferDataReceived.Invoke(false);
    Log::Info("GRABEVENT : NO SPECIAL OFFER");
  };
  GrabPlayfabEvent::GrabEventSpecialOffer({this, onValue, onError});
}

void GrabEventHandler::ShowOfferAfterInit(const std::string& packText) {
  if (PurchaseFlow::IsStoreReady()) return ShowOfferPopup(packText, false);
  // The text is captured by value because the event fires after this call has returned.
  EventExtension::AddSingleCallListener(ZOZ::purchase.OnInitialisedEvent, this,
                                        [this, packText] { ShowOfferPopup(packText, false); });
}

void GrabEventHandler::ShowNextOffer() {
  Log::Info("SHOW NEXT OFFER");
  if (instance) instance->ShowOfferPopup(LiveOpsPackData::CurrentLiveOpsPack(), true);
}

void GrabEventHandler::ShowOfferPopup(const std::string& packText, bool isNextOffer) {
  if (!SpecialOfferPopup::instance) return;
  // Stored before the backend copy is deleted; ShowCurrentPack reads the pack from there after any
  // wait.
  LiveOpsPackData::SetCurrentLiveOpsPack(packText);
  GrabPlayfabEvent::DeleteGrabEventSpecialOffer();
  // Only an offer from the backend starts the clock, while a follow-up pack keeps the start time
  // already set.
  if (!isNextOffer) LiveOpsPackData::SetCurrentPackStartTime(QBTime::Now());

  if (WaitsForWheel([this] { ShowCurrentPack(); })) return;
  // During auto games the popup waits for a round that needs the player's input, so it doesn't cut
  // into the series.
  if (GameHandler::activeGame && GameHandler::activeGame->IsAutoGamesActive()) {
    EventExtension::AddSingleCallListener(BaseGame::OnNewRoundReadyWithUserInput, this,
                                          &GrabEventHandler::ShowCurrentPack);
  } else {
    ShowCurrentPack();
  }
}

void GrabEventHandler::ShowCurrentPack() {
  // The offer may have run out during a wait, so the remaining time is checked at the moment of
  // showing.
  if (LiveOpsPackData::RemainingSecond() > 0) SpecialOfferPopup::Show(LiveOpsPackData::CurrentLiveOpsPack());
}
