/*
 * Opens the side menu with the entries that suit the current scene, and leads from each to its
 * screen. Events go out before it shows and before it hides, so listeners can react.
 */
#include "lobby/popups/menu_popup.h"

#include "foundation/audio_names.h"
#include "keno/rules_popup.h"
#include "lobby/loader.h"
#include "lobby/shop/shop.h"
#include "lobby/wheel/daily_bonus_wheel_overlay.h"
#include "platform/audio.h"

void MenuPopup::Show() {
  OnMessageHide.Invoke();
  OnInteruptBlinking.Invoke();
  instance->InternalShow();
  instance->ShowEntries();
}

void MenuPopup::ShowEntries() const {
  // Any scene other than the lobby counts as a game; the rules and the way home appear only there.
  const bool inGame = SceneManager::ActiveSceneName() != Loader::SceneName(Loader::LoadTarget::Lobby);
  rulesButton->SetActive(inGame);
  dailyBonusButton->SetActive(true);
  getMoreCoinsButton->SetActive(true);
  backHomeButton->SetActive(inGame);
  freeGiftBubble->SetActive(Shop::CanClaimFreeGift());
}

// Overridden so that the bubble event also goes out when an entry closes the menu.
void MenuPopup::Hide() {
  OnSetMenuBubble.Invoke();
  SlidingPopup::Hide();
}

void MenuPopup::OnModeRulesPressed() {
  Audio::Play(AudioNames::ButtonTap);
  RulesPopup::Show(RulesPopup::TabModes::ModeRules);
  Hide();
}

void MenuPopup::OnDailyBonusPressed() {
  Audio::Play(AudioNames::ButtonTap);
  DailyBonusWheelOverlay::Show();
  Hide();
}

void MenuPopup::OnGetMoreCoinsPressed() {
  Audio::Play(AudioNames::ButtonTap);
  Shop::Show();
  Hide();
}

void MenuPopup::OnBackHomePressed() {
  Audio::Play(AudioNames::ButtonTap);
  Loader::GoTo(Loader::LoadTarget::Lobby);
}
