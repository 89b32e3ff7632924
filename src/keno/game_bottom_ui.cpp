/*
 * Turns presses and holds into events for the game, and sets the buttons by the events that come
 * back. A round's start disables the controls and chooses between start and stop; its wrap-up
 * enables them again. A win's count-up puts the skip button in their place for a while, and free
 * games swap the paid controls for panels. Holds are timed in `OnUpdate`, and leave a mark behind
 * so that the tap which ends them is not taken for a press of its own.
 */
#include "keno/game_bottom_ui.h"

#include <initializer_list>

#include <fmt/format.h>

#include "foundation/audio_names.h"
#include "foundation/events.h"
#include "foundation/number_format.h"
#include "keno/base_game.h"
#include "keno/bonus_game_finish_overlay.h"
#include "keno/bonus_game_start_overlay.h"
#include "keno/cash_logic.h"
#include "keno/cash_logic_ui.h"
#include "keno/center_game.h"
#include "keno/debug/debug_game_rolls.h"
#include "keno/debug/debug_menu.h"
#include "keno/debug/payout_simulator.h"
#include "keno/game_handler.h"
#include "lobby/shop/shop.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/device.h"
#include "platform/frame_clock.h"
#include "platform/services.h"
#include "platform/text.h"

namespace {

void Show(const Button* button, bool shown) { button->Object().SetActive(shown); }

// Wider than the test in `Press`: it also covers the time between two free rounds, when no round
// is active.
bool IsBusy() { return BaseGame::IsGameActive || BaseGame::IsBonusGame; }

bool IsAutoPlaying() { return GameHandler::Game().IsAutoGamesActive(); }

/// The press of a control that rests during a round: its sound, and then these events in their order.
bool Press(std::initializer_list<const Event<>*> events) {
  // The result tells the caller whether the press counted, so that it can drop its own further
  // steps.
  if (BaseGame::IsGameActive) return false;
  Audio::Play(AudioNames::ButtonTap);
  GameBottomUI::OnMessageHide.Invoke();
  for (const Event<>* event : events) event->Invoke();
  return true;
}

}  // namespace

void GameBottomUI::OnEnable() {
  // Several sources share a handler, so each handler sets a state outright and may run twice in a
  // row without harm.
  ListenWhileEnabled(BaseGame::OnStartRoundUIEvent, &GameBottomUI::DisableButtons);
  ListenWhileEnabled(BaseGame::OnGameWrapUpNoAutoGamesFollowUp, &GameBottomUI::EnableButtons);
  ListenWhileEnabled(BaseGame::OnUpdateAutoGamesRemainingButton,
                     &GameBottomUI::UpdateAutoGamesRemainingButton);
  ListenWhileEnabled(CenterGame::OnFlickerStartButton, &GameBottomUI::SetStartButtonFlickerState);

  ListenWhileEnabled(CashLogicUI::OnBeforeTicking, &GameBottomUI::SetButtonsBeforeTicking);
  ListenWhileEnabled(CashLogicUI::OnAfterTicking, &GameBottomUI::SetButtonsAfterTicking);
  ListenWhileEnabled(BaseGame::OnSetButtonsAfterTicking, &GameBottomUI::SetButtonsAfterTicking);
  ListenWhileEnabled(BonusGameFinishOverlay::OnSetButtonsAfterTicking, &GameBottomUI::SetButtonsAfterTicking);

  ListenWhileEnabled(BaseGame::OnHideUIPreparationForBonusGame, &GameBottomUI::HideButtonsBonusGame);
  ListenWhileEnabled(BonusGameFinishOverlay::OnShowButtonsBonusGame, &GameBottomUI::ShowButtonsBonusGame);
  ListenWhileEnabled(BonusGameFinishOverlay::OnEnableUIButtons, &GameBottomUI::EnableButtons);
  ListenWhileEnabled(BaseGame::OnInitSetBonusGamePanels, &GameBottomUI::SetBonusGamePanels);
  ListenWhileEnabled(BonusGameStartOverlay::OnSetBonusGamePanels, &GameBottomUI::SetBonusGamePanels);
  ListenWhileEnabled(BonusGameFinishOverlay::OnSetBonusGamePanels, &GameBottomUI::SetBonusGamePanels);
  ListenWhileEnabled(BaseGame::OnRefreshBonusGameTexts, &GameBottomUI::RefreshBonusGameTexts);
  ListenWhileEnabled(CashLogic::OnSetNewBonusGameWins, &GameBottomUI::SetNewBonusGameWins);
}

// Presses.

void GameBottomUI::OnQuickPickButtonPressed() {
  // The mark is used up here even if `Press` then refuses, so a long hold swallows one tap and the
  // next picks again.
  if (!std::exchange(wasHoldingQuickPick, false)) Press({&OnQuickPickEvent, &OnInputGiven, &OnMarksUpdated});
}

void GameBottomUI::OnErasePressed() { Press({&OnEraseButtonPressed, &OnInputGiven, &OnMarksUpdated}); }

void GameBottomUI::OnBet1Pressed() { Press({&OnInputGiven, &OnBet1}); }

void GameBottomUI::OnCurrentBetValuePressed() { Press({&OnInputGiven, &OnCurrentBetValue}); }

void GameBottomUI::OnBetMaxPressed() { Press({&OnInputGiven, &OnBetMax}); }

void GameBottomUI::OnPlusPressed() {
  // The shop stays shut during a round, as the refused press ends here.
  if (!Press({&OnInputGiven})) return;
  Shop::Show();
}

void GameBottomUI::OnStartPressed() {
  // `holdCounter` keeps its value after the release, so the tap that ends a hold of 0.7 seconds,
  // which has opened the menu, starts no round. One of 0.3 seconds does.
  if (IsBusy() || IsHoldingStartButton()) return;
  Audio::Play(AudioNames::ButtonTap);
  CloseAutoMenu();
  OnClearAutoGameBuffer.Invoke();
  OnInputGiven.Invoke();
  // The debug screen takes over, so the start event is not raised from here.
  if (DebugMenu::DebugGameRoll) return DebugGameRolls::Show();
  OnStartGameAfterStartPressed.Invoke();
}

void GameBottomUI::OnSkipWinTickingPressed() {
  Audio::Play(AudioNames::ButtonTap);
  // The amounts stop counting and the start button is back before the listeners hear of the skip.
  EndCountUps();
  OnSkipWinTicking.Invoke();
}

// What a stop does depends on the moment. Outside a reveal, the count-ups end and the stop is
// announced at once. During a reveal that won nothing special, `pressedStop` stays set and the
// round plays to its end. During one that won free games, the stop waits for that round to be
// settled.
void GameBottomUI::OnStopAutoPressed() {
  Audio::Play(AudioNames::ButtonTap);
  OnClearAutoGameBuffer.Invoke();
  // One press is enough; `DisableButtons` makes the button act again at the next start of a round.
  stopAutoButton->SetInteractable(false);
  pressedStop = true;
  FinishingAutoRound();

  const BaseGame& game = GameHandler::Game();
  if (!game.IsRevealing()) {
    EndCountUps();
    OnStopAutoNoTicking.Invoke();
    // Exactly one of the two flags is set from the draw that wins free games until they are under
    // way.
    OnInputGiven.Invoke();
  } else if (game.InitBonusGame != game.DoInitBonusGame) {
    // This round has won free games, which are played all the same, and without waiting for its count-up.
    pressedStop = false;
    // `FreeGamesGame::SettleWinningRound` raises this event. The listener serves a single call, so
    // later wins of free games are not cut short by this press.
    EventExtension::AddSingleCallListener(BaseGame::OnRewardWinEarningsAndInitBonusGame, this, [this] {
      EndCountUps();
      OnStopAutoWithTicking.Invoke();
    });
  }
}

void GameBottomUI::EndCountUps() {
  // The count-ups are told to stop before the skip button is hidden.
  OnStopWinTicking.Invoke();
  SetButtonsAfterTicking();
}

// Holds.

void GameBottomUI::OnHoldQuickPickButton() {
  wasHoldingQuickPick = false;  // the last hold may have ended beside the button, with no tap
  if (IsBusy() || !quickPickButton->Interactable()) return;
  OnMessageHide.Invoke();
  OnInputGiven.Invoke();
  // The count starts anew with each hold, so time left from an earlier one cannot bring the first
  // repeat forward.
  quickPickHoldCounter = 0;
  quickPickCounter = true;
}

void GameBottomUI::OnHoldStartButton() {
  if (IsBusy()) return;
  // Clearing the count also lifts the block that an earlier long hold left on `OnStartPressed`.
  holdCounter = 0;
  startCounter = true;
}

void GameBottomUI::OnUpdate() {
  if (startCounter) {
    holdCounter += FrameClock::DeltaTime();
    // Counting ends as soon as the threshold is passed, so one hold opens the menu once, however
    // long it lasts.
    startCounter = !IsHoldingStartButton();
    if (!startCounter) OpenAutoMenu();
  }
  if (quickPickCounter) {
    quickPickHoldCounter += FrameClock::DeltaTime();
    if (quickPickHoldCounter >= quickPickRepeatCycle) RepeatQuickPick();
  }
}

// Runs about every half second of a hold: one of 1.2 seconds picks twice, at about 0.5 and 1.0,
// and the tap at its end adds no third pick.
void GameBottomUI::RepeatQuickPick() {
  wasHoldingQuickPick = true;
  quickPickHoldCounter = 0;
  OnQuickPickEvent.Invoke();
  OnQuickPickHoldDown.Invoke();
  OnMarksUpdated.Invoke();
}

// The auto-play menu.

void GameBottomUI::OpenAutoMenu() {
  // The choices are set on each opening, before the menu is shown, because they depend on the mode
  // of the active game.
  SetupAutoMenu();
  OnInteruptBlinking.Invoke();
  autoMenuButtonHolder->SetActive(true);
}

void GameBottomUI::SetupAutoMenu() {
  autoMenuBonus->SetActive(GameHandler::IsBonusGameMode());
  autoMenuBase->SetActive(!GameHandler::IsBonusGameMode());
}

void GameBottomUI::CloseAutoMenu() {
  // Raised on every way out through here, whether a round follows or the player just returns.
  OnManualFlickerOverride.Invoke(true);
  OnInputGiven.Invoke();
  autoMenuButtonHolder->SetActive(false);
}

void GameBottomUI::OnPickAutoModePressed(int rounds) {
  CloseAutoMenu();
  Services::Get<Device>().SetSleepTimeout(SleepTimeout::NeverSleep);
  // The simulator's own count replaces the chosen one before the branch below, so the debug screen
  // receives it too.
  if (BaseGame::simulatorEnabled) rounds = PayoutSimulator::BeginRun();
  if (DebugMenu::DebugGameRoll) return DebugGameRolls::Show(rounds);
  OnStartAutoGamesPressed.Invoke(rounds);
}

void GameBottomUI::OnPickAutoModeUntilBonusGamePressed() {
  CloseAutoMenu();
  Services::Get<Device>().SetSleepTimeout(SleepTimeout::NeverSleep);
  if (DebugMenu::DebugGameRoll) return DebugGameRolls::ShowUntilBonusGame();
  OnStartAutoGamesTillBonusGamePressed.Invoke();
}

// What the buttons show.

void GameBottomUI::DisableButtons() {
  SetControlsInteractable(false);
  autoMenuButtonHolder->SetActive(false);  // the max-bet button can start a round while it is open
  // Start and stop share one place: an auto-play shows stop instead of start, but free games show
  // no stop button even when they interrupt an auto-play.
  Show(startButton, !IsAutoPlaying());
  Show(stopAutoButton, !BaseGame::IsBonusGame && IsAutoPlaying());
  stopAutoButton->SetInteractable(true);
}

void GameBottomUI::EnableButtons() {
  SetControlsInteractable(true);
  Show(startButton, true);
  Show(stopAutoButton, false);
}

void GameBottomUI::SetControlsInteractable(bool interactable) {
  // Stop and skip are left out, since they have to act while a round keeps these controls at rest.
  for (Button* button :
       {quickPickButton, eraseButton, bet1Button, betValueButton, betMaxButton, shopButton, startButton}) {
    button->SetInteractable(interactable);
  }
}

void GameBottomUI::HideButtonsBonusGame() {
  // Hides the controls rather than disabling them, as the free-game panels take their room.
  ShowPaidControls(false);
  Show(stopAutoButton, false);
}

void GameBottomUI::ShowButtonsBonusGame() { ShowPaidControls(true); }

void GameBottomUI::ShowPaidControls(bool shown) {
  for (const Button* button :
       {quickPickButton, eraseButton, bet1Button, betMaxButton, startButton, shopButton}) {
    Show(button, shown);
  }
  // The bet value stays in view, so it can only be kept from acting.
  betValueButton->SetInteractable(shown);
}

void GameBottomUI::SetButtonsBeforeTicking() {
  // In an auto-play the stop button must stay within reach, so no skip button is offered.
  if (IsAutoPlaying()) return;
  Show(skipWinTickingButton, true);
  Show(stopAutoButton, false);
  Show(startButton, false);
}

void GameBottomUI::SetButtonsAfterTicking() {
  Show(skipWinTickingButton, false);
  // During an auto-play the stop button still holds this place, and the start button would cover
  // it.
  if (!IsAutoPlaying()) Show(startButton, true);
}

// Blinking changes the opacity alone, so it cannot disturb which buttons are shown or whether they
// act.
void GameBottomUI::SetStartButtonFlickerState(bool lit) { startButton->Object().opacity = lit ? 1 : 0.5f; }

void GameBottomUI::UpdateAutoGamesRemainingButton(int remaining) {
  const bool untilBonus = GameHandler::Game().autoGamesUntilBonusGame;
  // An auto-play until free games goes by its flag, whatever the count says. Otherwise 5 gives "5
  // Games Remaining", 1 gives "1 Game Remaining", and 0 turns the label back into a start
  // button's.
  stopButtonTopText->SetText(untilBonus || remaining > 0 ? "STOP" : "START");
  if (untilBonus) {
    stopButtonBottomText->SetText("Until Bonus Game");
  } else if (remaining > 0) {
    stopButtonBottomText->SetText(
        fmt::format("{} {} Remaining", remaining, remaining == 1 ? "Game" : "Games"));
  } else {
    stopButtonBottomText->SetText("HOLD TO AUTO");
  }
}

void GameBottomUI::FinishingAutoRound() {
  // Stands until the next update of the remaining rounds writes over both lines.
  stopButtonTopText->SetText("STOPPING");
  stopButtonBottomText->SetText("Finishing current round");
}

void GameBottomUI::SetBonusGamePanels(bool shown) {
  for (SceneObject* panel : bonusGameUIs) panel->SetActive(shown);
}

void GameBottomUI::SetNewBonusGameWins(double credits) {
  bonusGameWins->SetText(NumberFormat::General(credits));
}

void GameBottomUI::RefreshBonusGameTexts() {
  // Reads the game's counters afresh, so whoever raises the event must change them first, as
  // `FreeGamesGame` does when free games start and after each one.
  bonusGamesRemaining->SetText(std::to_string(GameHandler::Game().remainingBonusGames));
  bonusGamesCompleted->SetText(std::to_string(GameHandler::Game().completedBonusGames));
}
