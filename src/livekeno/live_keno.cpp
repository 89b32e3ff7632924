/*
 * Runs the live scene between and around the draws. About once a second, unless a show or a
 * request for numbers is on, PreShow reads the timetable and either begins the show of the last
 * draw or enters the break stage that fits the remaining seconds. EnterStage remembers the current
 * stage, so repeated passes do a stage's work once. The round start request, finished draw
 * requests and regained focus act between these passes.
 */
#include "livekeno/live_keno.h"

#include "backend/playfab_user_data.h"
#include "foundation/qb_network.h"
#include "keno/base_game.h"
#include "livekeno/big_countdown_screen.h"
#include "livekeno/character_handler.h"
#include "livekeno/chat/photon_chat_gui.h"
#include "livekeno/host_voice_handler.h"
#include "livekeno/live_keno_handler.h"
#include "livekeno/live_keno_info_panel.h"
#include "livekeno/live_keno_server_adapter.h"
#include "livekeno/live_keno_server_data.h"
#include "livekeno/live_keno_ticket.h"
#include "livekeno/live_keno_ticket_holder.h"
#include "livekeno/winners_overlay.h"
#include "livekeno/winning_numbers_break_screen.h"
#include "lobby/loader.h"
#include "lobby/popups/banned_info_popup.h"
#include "lobby/popups/connection_error_popup.h"
#include "platform/device.h"
#include "platform/frame_clock.h"
#include "platform/random.h"
#include "platform/services.h"
#include "services/notifications/local_notifications.h"

void LiveKeno::OnCreate() {
  Services::Get<Device>().SetSleepTimeout(SleepTimeout::NeverSleep);
  LiveKenoHandler::liveGameplayActive = true;
}

void LiveKeno::OnEnable() {
  instance = this;
  autoGamesPlayed = 0;
  for (SceneObject* tooltip : autoPlayTooltips) tooltip->SetActive(false);

  ListenWhileEnabled(LiveKenoTicket::OnLiveKenoRewardForTicketCalculated, &LiveKeno::AddTicketWin);
  ListenWhileEnabled(LiveKenoHandler::OnAllDrawRequestsFinished, &LiveKeno::CheckServerTickets);
  ListenWhileEnabled(LiveKenoHandler::OnAllDrawRequestsFinished, &LiveKeno::TryContinueGameplay);
  ListenWhileEnabled(LiveKenoServerAdapter::OnGetTicketsFromServer, &LiveKeno::GotServerTickets);
  ListenWhileEnabled(HostVoiceHandler::OnNumberAudioCompleted, &LiveKeno::NumberAudioCompleted);
  // Only the countdown stage leads on to the wait for the numbers; in other stages the request is
  // ignored here.
  ListenWhileEnabled(LiveKenoHandler::OnRoundStartRequest, [this] {
    if (currentShowState == PreShowState::PreShow10Secs) Setup0Secs();
  });
}

void LiveKeno::OnStart() {
  // The exchange runs only for a banned player, and its static flag limits the popup to one per
  // run of the app.
  if (PlayFabUserData::IsBanned() && !std::exchange(hasSeenBannedMessageThisSession, true)) {
    BannedInfoPopup::Show();
  }
  LiveKenoAutoplay = false;
  isLiveDrawing = waitingForLiveDrawing = false;
  ResetUIs();
  SetupDrawIdNumbers();
  // This flag is static and may still be set from an earlier visit, so it is cleared before the
  // tickets are asked for.
  LiveKenoServerAdapter::GotServerTickets = false;
  CheckServerTickets();
  BaseGame::OnGameLoadedAndReady.Invoke();
}

void LiveKeno::OnUpdate() {
  if (waitingForLiveDrawing && !liveRoundActive()) SkipShow();
  if (FrameClock::Time() - lastPreShowUpdate > 1 && !isLiveDrawing && !LiveKenoHandler::IsRequestingNumbers) {
    PreShow();
  }
  NumberAudioMinimumTimer();
  if (ball.duringTransition) DuringNumberTransition();
}

void LiveKeno::OnFocus(bool hasFocus) {
  if (!hasFocus || PhotonChatGUI::isOpen) return;
  if (!QBNetwork::InternetReachable && !Loader::isLobbyScene) return Loader::GoTo(Loader::LoadTarget::Lobby);
  StopShow();
  // Without this, EnterStage could find the stage unchanged and leave the screens hidden that are
  // cleared below.
  currentShowState = PreShowState::None;
  WinningNumbersBreakScreen::fromOffFocus = true;
  ClearActiveUIs();
  SetupNextShow();
  if (!isLiveDrawing) PreShow();
}

bool LiveKeno::liveRoundActive() const {
  // The clock counts down to the next draw: 20 seconds after a draw it stands at kBreakSeconds +
  // 40, and once 60 seconds have passed it is no longer above the limit.
  return LiveKenoHandler::RemainingTimeDouble() > kBreakSeconds &&
         latestFinishedDrawing < LiveKenoHandler::GetLatestDrawID(true);
}

void LiveKeno::ResetUIs() {
  liveKenoTicketHolder->ClearData(-1);
  loader->SetActive(false);
  hasBoughtTicketsForRoundID = LiveKenoHandler::lastDrawID;
  for (SceneObject* icon : autoplayIcons) icon->SetActive(LiveKenoAutoplay);
  infoPanel->HideAll();
  ResetNumbers();
  HideNumbers();
}

void LiveKeno::ClearActiveUIs() {
  HideNumbers();
  winningNumbersBreakScreen->Hide();
  bigCountdownScreen->Hide();
  loader->SetActive(false);
}

void LiveKeno::SetupDrawIdNumbers() { LiveKenoHandler::GetNextDrawingTime(true); }

void LiveKeno::PreShow() {
  // Set before the early returns, so that a missing timetable, too, is looked for only about once
  // a second.
  lastPreShowUpdate = FrameClock::Time();
  const std::optional<DrawTimestamp> next = LiveKenoServerData::GetNextDraw();
  if (!next) {
    if (!std::exchange(reportedNoTimetable, true)) {
      ConnectionErrorPopup::Show(ConnectionErrorPopup::ErrorState::TimetableRequestGame);
    }
    return;
  }
  if (lastPreShowUpdate - lastTotalTicketRequest > timeUntilTotalTicketRequest) {
    lastTotalTicketRequest = lastPreShowUpdate;
    timeUntilTotalTicketRequest = Random::Range(8.0f, 20.0f);
    RequestTotalTicketCount();
  }

  // Read before nextDrawTime moves on to the coming draw. Below 0, the scene has just seen the
  // draw time pass and the show starts from the beginning; otherwise it catches up.
  const bool drawHasJustPassed = LiveKenoHandler::RemainingTimeDouble() < 0;
  LiveKenoHandler::nextDrawTime = next->timestamp;
  if (liveRoundActive()) return BeginShow(!drawHasJustPassed);
  if (next->drawID != LiveKenoHandler::nextDrawID) SkipShow();

  const double remaining = LiveKenoHandler::RemainingTimeDouble();
  // For example, 10.6 enters the countdown stage, 11 and 30 the one before it, and 45 the
  // after-game stage.
  if (remaining < 11) {
    Setup10Secs();
    if (remaining <= 2) LocalNotifications::CancelLiveKenoDrawNotification();
  } else if (remaining <= 30) {
    Setup30Secs();
  } else {
    SetupAfterGame();
    // Raised again on each pass from 60 down to 30 seconds, so listeners must bear repeats.
    if (remaining <= 60) OnCloseWinningsUI.Invoke();
  }
}

void LiveKeno::RequestTotalTicketCount() {
  if (std::exchange(requestingTicketCount, true)) return;
  LiveKenoServerAdapter::GetNumberOfTicketsForDraw(LiveKenoHandler::nextDrawID);
}

void LiveKeno::SetupAfterGame() {
  // Tested before the stage is entered: until the outcome is here, later passes try again, whereas
  // EnterStage would turn them away and Init would not follow.
  if (!LiveKenoHandler::outcomeSets.contains(LiveKenoHandler::lastDrawID)) return;
  if (!EnterStage(PreShowState::PreShowAfterGame)) return;
  winningNumbersBreakScreen->Init(LiveKenoHandler::lastDrawID);
  // Has to follow EnterStage, which puts up today's winners.
  winnersOverlay->ShowCurrentWinners();
}

void LiveKeno::Setup30Secs() {
  if (!EnterStage(PreShowState::PreShow30Secs)) return;
  // The screen is still open when coming from the after-game stage; a player who joins with 25
  // seconds left gets it here.
  if (!winningNumbersBreakScreen->Object().ActiveSelf()) {
    winningNumbersBreakScreen->Init(LiveKenoHandler::lastDrawID);
  }
}

void LiveKeno::Setup10Secs() {
  if (!EnterStage(PreShowState::PreShow10Secs)) return;
  winningNumbersBreakScreen->Hide();
  bigCountdownScreen->Init();
}

void LiveKeno::Setup0Secs() {
  if (!EnterStage(PreShowState::PreShow0Secs)) return;
  winningNumbersBreakScreen->Hide();
  liveKenoTicketHolder->ForceHideButtons();
}

bool LiveKeno::EnterStage(PreShowState stage) {
  const PreShowState previous = std::exchange(currentShowState, stage);
  if (previous == stage) return false;
  const bool opensBreak = stage == PreShowState::PreShowAfterGame;
  // Going from PreShow30Secs to PreShow10Secs is 2 + 1 == 3, in sequence; a player who joins at 10
  // seconds comes from None, where 0 + 1 is not 3, so InitPreGame runs.
  const bool inSequence = static_cast<int>(previous) + 1 == static_cast<int>(stage);

  if (!opensBreak) OnCloseWinningsUI.Invoke();
  if (opensBreak || !inSequence) CharacterHandler::instance->InitPreGame();
  loader->SetActive(stage == PreShowState::PreShow0Secs);
  bigCountdownScreen->Hide();
  winnersOverlay->ShowTodaysWinners();
  infoPanel->ShowNonDrawing();
  return true;
}
