/*
 * Opens the free-gift reminder only while the shop has a gift to claim and the shown flag is
 * unset; collecting leads on to the shop.
 */
#include "lobby/popups/claim_gift_popup.h"

#include "foundation/audio_names.h"
#include "lobby/shop/shop.h"
#include "platform/audio.h"
#include "platform/input.h"

void ClaimGiftPopup::Show() {
  if (!instance || wasShownThisSession || !Shop::CanClaimFreeGift()) return;
  instance->InternalShow();
  wasShownThisSession = true;
}

void ClaimGiftPopup::OnCollectPressed() {
  Audio::Play(AudioNames::ButtonTap);
  Hide();
  Shop::Show();
}

void ClaimGiftPopup::OnLateUpdate() {
  if (Input::BackHeld()) OnCloseButtonPressed();
}
