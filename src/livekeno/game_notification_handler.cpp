/*
 * Follows the draw clock from the video game and raises two banners, one as a played draw is about
 * to start and one for a win. OnUpdate polls: while the player's latest played draw is the
 * handler's latest, it notes the ID, and once the handler has moved on it looks for the player
 * among that draw's winners. Events of the base game switch a static flag that decides whether a
 * tap on a banner does anything.
 */
#include "livekeno/game_notification_handler.h"

#include <algorithm>

#include "backend/playfab_user_data.h"
#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "foundation/number_converter.h"
#include "keno/base_game.h"
#include "keno/bonus_game_finish_overlay.h"
#include "livekeno/live_keno_handler.h"
#include "livekeno/live_keno_server_data.h"
#include "lobby/gamemode_selection.h"
#include "platform/audio.h"
#include "platform/scene_object.h"
#include "platform/text.h"

void GameNotification::Show() { Object().SetActive(true); }

void GameNotification::OnAnimationFinished() { Object().SetActive(false); }

void GameNotification::OnButtonPressed() {
  if (!GameNotificationHandler::canClickNotifications) return;
  Audio::Play(AudioNames::ButtonTap);
  GamemodeSelection::Enter(GameModeType::LiveKeno);
}

void GameNotificationHandler::OnEnable() {
  ListenWhileEnabled(BaseGame::OnGameWrapUpNoAutoGamesFollowUp, &GameNotificationHandler::EnableButtons);
  ListenWhileEnabled(BonusGameFinishOverlay::OnEnableUIButtons, &GameNotificationHandler::EnableButtons);
  ListenWhileEnabled(BaseGame::OnStartRoundUIEvent, &GameNotificationHandler::DisableButtons);
}

void GameNotificationHandler::OnUpdate() {
  if (!LiveKenoServerData::GetNextDraw()) return;
  // Cut to whole seconds, so that the test for 2 holds from 2.99 down to 2.0 instead of needing an
  // exact hit.
  const double seconds = std::trunc(LiveKenoHandler::RemainingTimeDouble());
  const int draw = LiveKenoHandler::GetLatestDrawID(false);
  const bool playsThisDraw = GlobalsAccessor::LatestPlayedDrawID() == draw;
  if (playsThisDraw) {
    hasActiveTickets = true;
    playedDrawID = draw;
  }

  // The result waits for the end of its draw's show.
  const bool resultIsDue = hasActiveTickets && !playsThisDraw && seconds <= 119;
  // Until the outcome has come, hasActiveTickets stays set and later frames try again.
  if (resultIsDue && LiveKenoHandler::outcomeSets.contains(playedDrawID)) OnDrawResultReceived();
  if (playsThisDraw && seconds == 2) ShowNotificationRoundStart();
}

void GameNotificationHandler::OnDrawResultReceived() {
  // Cleared whether or not there is a win, so a draw is checked once.
  hasActiveTickets = false;
  const std::vector<LiveKenoWinnerData>& winners =
      LiveKenoHandler::outcomeSets.at(playedDrawID).back().winners;
  const auto own = std::ranges::find(winners, PlayFabUserData::PlayFabId, &LiveKenoWinnerData::playfabID);
  if (own != winners.end()) ShowNotificationLiveKenoWon(own->totalWin);
}

void GameNotificationHandler::ShowNotificationLiveKenoWon(double cashWon) const {
  liveKenoWonText->SetText("You just won <color=yellow>" +
                           NumberConverter::ShowTotalCurrency(cashWon, false) + "</color>");
  notificationLiveKenoWon->Show();
}
