/*
 * Shows the player's cash and keeps the shop button's face up to date. Cash changes arrive through
 * an event that starts a count-up, while the face is worked out anew in every frame and applied
 * when it changes. A box marked special skips all of this and shows only what its owner sets.
 */
#include "foundation/coin_balance.h"

#include <fmt/format.h>

#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "foundation/number_converter.h"
#include "foundation/number_transition.h"
#include "foundation/qb_network.h"
#include "foundation/qb_time.h"
#include "lobby/offers/live_ops_pack_data.h"
#include "lobby/shop/shop.h"
#include "platform/audio.h"
#include "platform/scene_object.h"
#include "platform/text.h"

namespace {

constexpr float kCountUpSeconds = 0.3f;

void ShowFace(SceneObject* face, bool shown) {
  if (face) face->SetActive(shown);
}

}  // namespace

void CoinBalance::RefreshCashUIInstant() { ManualCoinAmountSet(GlobalsAccessor::Cash()); }

void CoinBalance::RefreshCashUISmooth(double startValue, double finalValue) {
  NumberTransition::StopFromTo(CountName());  // an earlier count would end on an outdated balance
  NumberTransition::FromToCash(startValue, finalValue, playerCash, "", "",
                               countUpTime == -1 ? kCountUpSeconds : countUpTime, {}, CountName());
}

void CoinBalance::ManualCoinAmountSet(double coinAmount) {
  // A count still running would write over this amount in its next step.
  NumberTransition::StopFromTo(CountName());
  playerCash->SetText(NumberConverter::ShowTotalCurrency(coinAmount));
}

void CoinBalance::SetButtonState(ButtonState state) {
  ShowFace(freeGiftIcon, state == ButtonState::FreeGift);
  ShowFace(saleButton, state == ButtonState::Sale);
  ShowFace(regularButton, state == ButtonState::Regular);
}

void CoinBalance::HideAllButtons() {
  for (SceneObject* face : {freeGiftIcon, saleButton, regularButton}) ShowFace(face, false);
}

void CoinBalance::OnShopPlusPressed() {
  Audio::Play(AudioNames::ButtonTap);
  Shop::Show();
}

void CoinBalance::OnEnable() {
  if (special) return;
  // Opening the shop also snaps the text to the current balance, ending a count-up midway.
  ListenWhileEnabled(Shop::OnShow, &CoinBalance::RefreshCashUIInstant);
  ListenWhileEnabled(GlobalsAccessor::_CashOldNew, &CoinBalance::RefreshCashUISmooth);
  ListenWhileEnabled(QBTime::OnGotServerTime, [this] { waitingForServerTime = false; });
}

void CoinBalance::OnStart() {
  if (special) return;
  RefreshCashUIInstant();
  if (inShop) {
    HideAllButtons();
    return;
  }
  // The time may have come before this box began to listen, and then no event would clear the
  // flag. While a request is running the flag stays up, and its answer clears it.
  if (QBTime::HasReceivedServerTime() && !QBTime::IsRequestingTimeFromServer() &&
      QBNetwork::InternetReachable) {
    waitingForServerTime = false;
  }
  // OnUpdate touches the faces only on a change, so the first state has to be applied here.
  SetButtonState(lastState);
}

void CoinBalance::OnUpdate() {
  if (special) return;
  if (inShop) {
    HideAllButtons();
  } else if (const ButtonState state = DueState(); state != lastState) {
    lastState = state;
    SetButtonState(state);
  }
}

void CoinBalance::OnFocus(bool hasFocus) {
  // The clock may have been changed while the player was away, so a free gift is held back until
  // the server's time arrives again.
  if (hasFocus) waitingForServerTime = true;
}

// A free gift goes before a sale, and the regular face is left when neither is due.
CoinBalance::ButtonState CoinBalance::DueState() const {
  if (!waitingForServerTime && QBTime::HasReceivedServerTime() && Shop::CanClaimFreeGift()) {
    return ButtonState::FreeGift;
  }
  return LiveOpsPackData::PackIsActive() ? ButtonState::Sale : ButtonState::Regular;
}

// The address makes the name differ between boxes alive together, so stopping one box's count
// leaves the others running.
std::string CoinBalance::CountName() const { return fmt::format("CoinBalance {}", fmt::ptr(this)); }
