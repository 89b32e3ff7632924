#include "lobby/lobby_bottom_ui.h"

#include "foundation/audio_names.h"
#include "lobby/popups/menu_popup.h"
#include "lobby/popups/settings_popup.h"
#include "platform/audio.h"
#include "platform/text.h"

void LobbyBottomUI::OnCreate() {
  // TODO(wire): SpecialOfferPopup::OnToggleSpecialOffer, AddListener to ShowSpecialOffer
  ShowSpecialOffer(false);  // TODO(wire): LiveOpsPackData::RemainingSecond above 0 and HasSeenLiveOpsPack
}

void LobbyBottomUI::OnEnable() {
  ListenWhileEnabled(MenuPopup::OnSetMenuBubble, &LobbyBottomUI::RefreshMenuBubble);
  // TODO(wire): Shop::OnSetMenuBubble, to RefreshMenuBubble
}

void LobbyBottomUI::OnStart() {
  MenuPopup::OnSetMenuBubble.Invoke();
  // TODO(wire): Shop::OnSetMenuBubble, raised once
}

void LobbyBottomUI::OnUpdate() {
  if (!specialOfferHolder->ActiveSelf()) return;
  // TODO(wire): LiveOpsPackData::RemainingSecond into the timer; hide the offer when no pack is active
}

void LobbyBottomUI::RefreshMenuBubble() const {
  // TODO(wire): Shop::CanClaimFreeGift shows menuBubble
}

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
  // TODO(wire): SpecialOfferPopup::Show, with LiveOpsPackData::CurrentLiveOpsPack
}
