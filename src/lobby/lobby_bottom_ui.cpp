/*
 * Keeps the bar in step with the offer and the free gift. The offer holder follows the toggle
 * event, and OnUpdate refreshes its timer and hides it when the pack ends. Two separate events
 * lead to the same bubble refresh, which asks the shop whether a gift can be claimed.
 */
#include "lobby/lobby_bottom_ui.h"

#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "lobby/offers/live_ops_pack_data.h"
#include "lobby/offers/special_offer_popup.h"
#include "lobby/popups/menu_popup.h"
#include "lobby/popups/settings_popup.h"
#include "lobby/shop/shop.h"
#include "platform/audio.h"
#include "platform/text.h"

void LobbyBottomUI::OnCreate() {
  SpecialOfferPopup::OnToggleSpecialOffer.AddListener(this, &LobbyBottomUI::ShowSpecialOffer);
  // Sets the first state, since the event reports only later changes.
  ShowSpecialOffer(LiveOpsPackData::RemainingSecond() > 0 && GlobalsAccessor::HasSeenLiveOpsPack());
}

void LobbyBottomUI::OnEnable() {
  ListenWhileEnabled(MenuPopup::OnSetMenuBubble, &LobbyBottomUI::RefreshMenuBubble);
  ListenWhileEnabled(Shop::OnSetMenuBubble, &LobbyBottomUI::RefreshMenuBubble);
}

void LobbyBottomUI::OnStart() {
  // Raised here because OnEnable has registered the listeners by now, so the bubble gets its first
  // state; other listeners of these events refresh as well.
  MenuPopup::OnSetMenuBubble.Invoke();
  Shop::OnSetMenuBubble.Invoke();
}

void LobbyBottomUI::OnUpdate() {
  if (!specialOfferHolder->ActiveSelf()) return;
  specialOfferTimerText->SetText(LiveOpsPackData::RemainingTimeText());
  // Once the holder is hidden, the early return above skips this work until the offer is shown
  // again.
  if (!LiveOpsPackData::PackIsActive()) ShowSpecialOffer(false);
}

void LobbyBottomUI::RefreshMenuBubble() const { menuBubble->SetActive(Shop::CanClaimFreeGift()); }

void LobbyBottomUI::OnMenuPressed() {
  Audio::Play(AudioNames::ButtonTap);
  MenuPopup::Show();
}

void LobbyBottomUI::OnSettingsPressed() {
  Audio::Play(AudioNames::ButtonTap);
  SettingsPopup::Show();
}

void LobbyBottomUI::OnSpecialOfferPressed() {
  Audio::Play(AudioNames::ButtonTap);
  SpecialOfferPopup::Show(LiveOpsPackData::CurrentLiveOpsPack());
}
