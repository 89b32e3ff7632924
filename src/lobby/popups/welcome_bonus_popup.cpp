/*
 * Puts the starting coins on hold when the popup appears, and on claiming lifts the hold, grants
 * the coins and closes.
 */
#include "lobby/popups/welcome_bonus_popup.h"

#include "foundation/audio_names.h"
#include "lobby/got_coins_overlay.h"
#include "lobby/lobby_initializer.h"
#include "platform/audio.h"
#include "platform/scene_object.h"

void WelcomeBonusPopup::Show() {
  instance->InternalShow();
  // From here on the hold, not this flag, stands for the unclaimed coins.
  LobbyInitializer::WillReceiveStartingCash = false;
  GlobalsAccessor::SetStartingCoinsOnHold(true);
}

void WelcomeBonusPopup::InternalShow() {
  Object().SetActive(true);
  StopAllRoutines();
}

void WelcomeBonusPopup::ClaimButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  GlobalsAccessor::SetStartingCoinsOnHold(false);
  GotCoinsOverlay::Grant(kCoins, CashEarnedType::Install);
  Hide();
}
