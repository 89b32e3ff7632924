/*
 * Picks the hint text from the number of marked spots, and makes it blink once the player has been
 * idle for a while. Showing the hint restarts the wait, unless too few spots are marked. OnUpdate
 * then runs the wait and the blink phases, and passes each change on to the start button. A
 * separate flag suspends both while something else has the player's attention, and only
 * InteruptFlickering lifts it.
 */
#include "keno/center_game.h"

#include "foundation/number_format.h"
#include "foundation/standard_popup.h"
#include "keno/base_game.h"
#include "keno/bonus_game_finish_overlay.h"
#include "keno/bonus_game_start_overlay.h"
#include "keno/cash_logic.h"
#include "keno/game_bottom_ui.h"
#include "keno/game_handler.h"
#include "keno/game_top_ui.h"
#include "keno/number_field.h"
#include "lobby/popups/menu_popup.h"
#include "lobby/popups/settings_popup.h"
#include "lobby/shop/shop.h"
#include "platform/frame_clock.h"
#include "platform/text.h"

void CenterGame::OnEnable() {
  ListenWhileEnabled(BaseGame::OnNewRoundReadyWithUserInput, &CenterGame::ShowInfoText);
  ListenWhileEnabled(GameBottomUI::OnQuickPickHoldDown, &CenterGame::ShowInfoText);
  ListenWhileEnabled(BaseGame::OnStartRoundUIEvent, &CenterGame::HideInfoText);
  ListenWhileEnabled(BonusGameStartOverlay::OnPrepareBonusGameUI, &CenterGame::ShowBonusGameInfoText);
  ListenWhileEnabled(BonusGameFinishOverlay::OnPrepareUIBeforeAnim, &CenterGame::HideBonusGameInfoText);
  ListenWhileEnabled(BonusGameFinishOverlay::OnPrepareUIBeforeAnim, &CenterGame::ShowInfoText);

  ListenWhileEnabled(GameBottomUI::OnManualFlickerOverride, &CenterGame::FlickerInfoText);
  for (Event<>* distraction :
       {&CashLogic::OnInteruptBlinking, &Shop::OnInteruptBlinking, &MenuPopup::OnInteruptBlinking,
        &SettingsPopup::OnInteruptBlinking, &GameBottomUI::OnInteruptBlinking}) {
    ListenWhileEnabled(*distraction, &CenterGame::BlockFlickering);
  }
  for (Event<>* input : {&NumberField::OnButtonTriggered, &StandardPopup::OnClosed,
                         &GameBottomUI::OnInputGiven, &GameTopUI::OnInputGiven}) {
    ListenWhileEnabled(*input, &CenterGame::InteruptFlickering);
  }
}

void CenterGame::ShowInfoText() {
  const BaseGame* game = GameHandler::activeGame.Get();
  if (!game) return;

  const int picks = game->GetPlayerPickCount();
  // Below the minimum the hint stays steady, as its text does not yet offer START. At the maximum
  // the text no longer asks for more spots.
  if (picks < game->minPickAmount) {
    infoText->SetText("MARK SPOTS");
    DisableAllFlickering();
  } else {
    infoText->SetText(picks == BaseGame::maxPickAmount ? "CHANGE BET OR PRESS START"
                                                       : "MARK SPOTS, CHANGE BET OR PRESS START");
    InitializeFlickering();
  }
  infoTextObject->SetActive(true);
}

void CenterGame::HideInfoText() {
  infoTextObject->SetActive(false);
  // Without this the timers would run on through the round and keep blinking the start button.
  DisableAllFlickering();
}

void CenterGame::ShowBonusGameInfoText() {
  const BaseGame& game = GameHandler::Game();
  if (game.type != GameModeType::Dizovezuz && game.type != GameModeType::DizovezuzMax) return;
  bonusGameInfoText->SetText("<font=\"Avenir Next Condensed Win 10 Resource\">" +
                             NumberFormat::General(game.GetBonusGameWinMultiplier()) + "X</font>");
  bonusGameInfoTextObject->SetActive(true);
}

void CenterGame::HideBonusGameInfoText() { bonusGameInfoTextObject->SetActive(false); }

void CenterGame::OnUpdate() {
  if (breakFlickering) return;
  if (doInitialWaitTime) {
    enableCounter += FrameClock::DeltaTime();
    // The wait ends in the frame that reaches 5 seconds. A hint that is lit then stays so for its
    // phase of 1 second, so it first goes dark after about 6.
    doFlickerInfoText = enableCounter >= initialWaitingTime;
    doInitialWaitTime = !doFlickerInfoText;
  }
  if (!doFlickerInfoText) return;

  infoTextFlickerCounter += FrameClock::DeltaTime();
  const float phase = infoTextFlickerState ? infoTextFlickerCycleShow : infoTextFlickerCycleHide;
  if (infoTextFlickerCounter < phase) return;
  // Keeps the overshoot, so that the phases do not drift with the frame rate: 1.02 seconds in a
  // lit phase of 1 leaves 0.02 for the dark one.
  infoTextFlickerCounter -= phase;
  FlickerInfoText(!infoTextFlickerState);
}

void CenterGame::FlickerInfoText(bool newState) {
  infoTextFlickerState = newState;
  // Switches only the inner text object, so a hint hidden through infoTextObject stays hidden even
  // when the new state is true.
  infoText->Object().SetActive(newState);
  OnFlickerStartButton.Invoke(newState);
}

void CenterGame::BlockFlickering() {
  breakFlickering = true;
  FlickerInfoText(true);
}

void CenterGame::InteruptFlickering() {
  breakFlickering = false;
  // Relights first, as the interruption can come in a dark phase and ShowInfoText does not touch
  // the inner object.
  FlickerInfoText(true);
  if (!BaseGame::IsGameActive) ShowInfoText();  // a popup can also close during a round
}

void CenterGame::InitializeFlickering() {
  ResetTimersAndCounters();
  doInitialWaitTime = true;
}

void CenterGame::DisableAllFlickering() {
  ResetTimersAndCounters();
  doInitialWaitTime = false;
}

void CenterGame::ResetTimersAndCounters() {
  enableCounter = infoTextFlickerCounter = 0;
  doFlickerInfoText = false;
}
