/*
 * Handles presses on the menu and settings buttons above a game. A press asks BusyReason first and
 * goes on when that gives null: it plays the tap, sends the two static events, then opens the
 * popup. Round events separately switch the buttons off and on, and the outcome is kept in the
 * static buttonsEnabled for code outside.
 */
#include "keno/game_top_ui.h"

#include "foundation/audio_names.h"
#include "keno/base_game.h"
#include "keno/bonus_game_finish_overlay.h"
#include "keno/game_handler.h"
#include "lobby/popups/menu_popup.h"
#include "lobby/popups/settings_popup.h"
#include "lobby/shop/shop.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/log.h"

namespace {

// Runs before the popup opens, so that a banner listening to OnMessageHide is told to go first.
void AcknowledgePress() {
  Audio::Play(AudioNames::ButtonTap);
  GameTopUI::OnMessageHide.Invoke();
  GameTopUI::OnInputGiven.Invoke();
}

}  // namespace

void GameTopUI::OnEnable() {
  ListenWhileEnabled(BaseGame::OnStartRoundUIEvent, &GameTopUI::DisableButtons);
  ListenWhileEnabled(BaseGame::OnGameWrapUpNoAutoGamesFollowUp, &GameTopUI::EnableButtons);
  ListenWhileEnabled(BonusGameFinishOverlay::OnEnableUIButtons, &GameTopUI::EnableButtons);
  ListenWhileEnabled(MenuPopup::OnSetMenuBubble, &GameTopUI::SetBubble);
  ListenWhileEnabled(Shop::OnSetMenuBubble, &GameTopUI::SetBubble);
  // Bubble events are heard only while enabled, so the state is read afresh here.
  SetBubble();
  // The static flag outlives a scene; it is matched to this scene's button.
  buttonsEnabled = menuButton->Interactable();
}

void GameTopUI::OnMenuPressed() {
  if (const char* reason = BusyReason()) return Log::Info(reason);
  AcknowledgePress();
  MenuPopup::Show();
}

void GameTopUI::OnSettingsPressed() {
  if (BusyReason()) return;
  AcknowledgePress();
  SettingsPopup::Show();
}

const char* GameTopUI::BusyReason() const {
  // Live Keno skips the checks below, so its menus open even during a round.
  if (isLiveKeno) return nullptr;
  if (BaseGame::IsGameActive) return "Game running";
  if (BaseGame::IsBonusGame) return "BonusGame";
  if (GameHandler::activeGame && GameHandler::activeGame->IsAutoGamesActive())
    return "AutoGames still active";
  return nullptr;
}

void GameTopUI::SetButtonsEnabled(bool value) {
  buttonsEnabled = value;
  for (Button* button : {settingsButton, menuButton, homeButton}) button->SetInteractable(value);
  menuBubble->opacity = value ? 1 : 0.5f;
}

void GameTopUI::SetBubble() { menuBubble->SetActive(Shop::CanClaimFreeGift()); }
