/*
 * Closes a series of free games in a fixed chain: the total counts up, a pause follows, the exit
 * animation plays, and its end triggers the payment. The payment is a callback handed in with the
 * total and kept until then. Afterwards either the parked auto-play resumes or the board goes back
 * to the player.
 */
#include "keno/bonus_game_finish_overlay.h"

#include "foundation/audio_names.h"
#include "foundation/number_transition.h"
#include "keno/base_game.h"
#include "keno/debug/payout_simulator.h"
#include "keno/game_handler.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/text.h"

void BonusGameFinishOverlay::Show(double credits, Action onAfterDelay) {
  AfterDelayAction = std::move(onAfterDelay);
  Object().SetActive(true);
  congrats->SetActive(credits > 0);
  NumberTransition::FromTo(0, credits, creditsWon, "", "", 1, false,
                           Owner(this).Bind([this] { StartRoutine(CloseAfterDelay()); }), "");
  Audio::Play(AudioNames::bonus_game_end);
}

void BonusGameFinishOverlay::Hide() { Object().SetActive(false); }

Routine BonusGameFinishOverlay::CloseAfterDelay() {
  co_await PayoutSimulator::Pause(3);
  OnSetBonusGamePanels.Invoke(false);
  OnToggleTextUIs.Invoke(true);
  OnShowButtonsBonusGame.Invoke();
  OnPrepareUIBeforeAnim.Invoke();
  anim->Play(kOutState);
}

void BonusGameFinishOverlay::OutAnimationFinished() {
  BaseGame::IsBonusGame = false;
  BaseGame& game = GameHandler::Game();
  // A total of 0 is paid at once, and the wrap-up of that payment already leaves auto-play.
  const bool wasAutoMode = game.wasAutoMode;
  // The action is taken out of its member before it runs, so a second call cannot pay again.
  if (const Action pay = std::exchange(AfterDelayAction, nullptr)) pay();

  if (game.HasAutoGamesLeft()) {
    OnStartAutoGames.Invoke(game.GetAutoGamesRemaining());
  } else {
    HandBoardBack(wasAutoMode);
  }
  Hide();
}

void BonusGameFinishOverlay::HandBoardBack(bool wasAutoMode) {
  BaseGame& game = GameHandler::Game();
  const bool endsAutoMode = game.wasAutoMode;  // else the wrap-up has sounded its end
  game.LeaveAutoMode();
  BaseGame::IsGameActive = false;
  OnStopWinTicking.Invoke();
  OnSetButtonsAfterTicking.Invoke();
  OnEnableUIButtons.Invoke();
  // After a total of 0 `wasAutoMode` can be true while `endsAutoMode` is false: the sound is then
  // skipped, but the event is still raised.
  if (!wasAutoMode) return;
  if (endsAutoMode) Audio::Play(AudioNames::auto_end);
  OnAutoPlayTillBonusFinished.Invoke();
}
