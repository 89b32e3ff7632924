/*
 * Opens on a finished draw, plays through its tickets, and pays the win once. Init keeps the
 * result in `data`, which the animation, the payment and the clean-up all read. RewardWins credits
 * a win and starts the coin burst, whose landing closes the panel; a result without a win closes
 * at once. Closing also clears the draw's tickets from the rack and, with autoplay, buys the
 * recent ones again.
 */
#include "livekeno/draw_finished_bottom_ui.h"

#include "backend/playfab_data_sync.h"
#include "foundation/audio_names.h"
#include "foundation/coin_balance.h"
#include "foundation/coins_explosion_target.h"
#include "foundation/globals_accessor.h"
#include "foundation/haptic_feedback_controller.h"
#include "foundation/lerp_helper.h"
#include "foundation/number_converter.h"
#include "foundation/qb_player_prefs.h"
#include "keno/win_sound_loop_handler.h"
#include "livekeno/add_ticket_popup.h"
#include "livekeno/checkout_tickets_overlay.h"
#include "livekeno/jackpot_handler.h"
#include "livekeno/live_keno.h"
#include "livekeno/live_keno_handler.h"
#include "livekeno/live_keno_ticket.h"
#include "livekeno/live_keno_ticket_holder.h"
#include "livekeno/ticket_purchase.h"
#include "lobby/favorite_game_mode_parser.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/scene_object.h"
#include "platform/scroll_area.h"
#include "platform/text.h"
#include "services/analytics/firebase_event_creator.h"

namespace {

using Quillbrook::Utils::QBPlayerPrefs;

constexpr std::string_view kShownDrawKey = "LIVE_KENO_SHOWN_DRAWID";

}  // namespace

// Only the latest draw shown is remembered: once draw 13 has been shown, draw 12 would count as
// new.
bool DrawFinishedBottomUI::WasShownBefore(int drawID) {
  return QBPlayerPrefs::GetInt(kShownDrawKey) == drawID;
}

void DrawFinishedBottomUI::OnEnable() {
  ListenWhileEnabled(LiveKeno::OnShowDrawFinishOverlay, &DrawFinishedBottomUI::Init);
  ListenWhileEnabled(LiveKeno::OnCloseWinningsUI, &DrawFinishedBottomUI::ForceClosing);
  ListenWhileEnabled(coinsExplosionTarget->OnAllCoinsArrived, &DrawFinishedBottomUI::CoinsLanded);
}

/// Not when it is enabled, since the burst may wake after it. Nothing is paid, so it flies unseen and silent.
void DrawFinishedBottomUI::OnStart() { coinsExplosionTarget->Init(100, /*unseen=*/true); }

void DrawFinishedBottomUI::Init(const DrawFinishedObject& result) {
  if (liveKenoTicketHolder->GetActiveTicketCount(result.drawID) == 0) return;
  // Leaves before `data` is replaced, so a result that is held back does not disturb the one
  // stored.
  if (!TicketPurchase::IsPayable(result.drawID)) return HoldBack(result.drawID);

  data = result;
  if (!WasShownBefore(data.drawID)) {
    QBPlayerPrefs::SetInt(kShownDrawKey, data.drawID);
    GlobalsAccessor::SetGamesPlayed(GlobalsAccessor::GamesPlayed() + 1);
    FavoriteGameModeParser::ModePlayed(GameModeType::LiveKeno, 1);
  }
  drawFinishedBottomHolder->SetActive(true);
  DrawFinishedBottomUIShow.Invoke();
  isActive = true;
  ShowAmounts();
  okayButton->SetInteractable(true);
  StartRoutine(ShowWinningAnimation());
  liveKenoTicketHolder->RefreshBottomUI();
}

/// The draw is replayed as soon as the server has supplied what is missing.
void DrawFinishedBottomUI::HoldBack(int drawID) const {
  // Nothing is cleared or requested while a purchase is open.
  if (TicketPurchase::IsOpen()) return;
  // Claimed on another device, by the cloud save.
  if (GlobalsAccessor::LatestPlayedDrawID() != drawID) liveKenoTicketHolder->ClearData(drawID);
  LiveKeno::instance->CheckServerTickets();
}

void DrawFinishedBottomUI::ShowAmounts() {
  constexpr float kCountSeconds = 2.3f;
  winnerTicketsAmountText->SetText(std::to_string(data.ticketsWon));
  // Both arrays have the same order, so one index serves for the line and its amount: 0 is minor,
  // 1 major, 2 grand.
  for (std::size_t tier = 0; tier < jackpots.size(); ++tier) {
    jackpots[tier].holder->SetActive(JackpotsWon()[tier] > 0);
    jackpots[tier].text->SetText(NumberConverter::FromCentValueToString(JackpotsWon()[tier], false));
  }
  // Without a win there is no haptic, sound or count-up, only the zero.
  if (!HasWon()) return totalWinText->SetText("0");

  HapticFeedbackController::TriggerFeedback(iOSFeedbackType::ImpactMedium);
  winSoundLoopHandler->LoopWinSound(kCountSeconds);
  // The count-up runs beside the ticket animation. For a win of 1000, t = 0.5 formats 500; the
  // flag turns false at t = 1, so the final amount is formatted differently from the running ones.
  StartRoutine(LerpHelper::Interpolate(kCountSeconds, [this](float t) {
    totalWinText->SetText(NumberConverter::FromCentValueToString(data.totalCashWon * t, t < 1));
  }));
}

// Losing tickets are passed without a wait, while each winner adds 0.7 seconds. With two winners
// the whole run takes about 0.75 + 1.4 + 0.1 = 2.25 seconds.
Routine DrawFinishedBottomUI::ShowWinningAnimation() {
  liveKenoTicketHolder->scrollRect->SetEnabled(false);
  // front() requires the rack to have at least one view.
  liveKenoTicketHolder->fullViewTickets.front()->ScrollToThisTicket(0);
  liveKenoTicketHolder->JumpToTargetX();
  co_await Seconds{0.75f};

  // The index counts active views only. If the second of three views is hidden and the third wins,
  // the third has index 1, and so has lastWinning. It stays -1 when no ticket won.
  int index = 0;
  int lastWinning = -1;
  for (LiveKenoTicket* ticket : liveKenoTicketHolder->fullViewTickets) {
    if (!ticket->Object().ActiveSelf()) continue;
    if (ticket->IsWinningTicket()) lastWinning = index;
    ticket->ScrollToThisTicket(index++);
    if (ticket->IsWinningTicket()) co_await Seconds{0.4f};
    ticket->ToggleFinalTicketState();
    if (ticket->IsWinningTicket()) co_await Seconds{0.3f};
  }
  co_await Seconds{0.1f};
  // The result goes on showing the last ticket that won, and not the last one gone through.
  liveKenoTicketHolder->WinningAnimationsCompleted(lastWinning);
}

void DrawFinishedBottomUI::OkayButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  RewardWins();
}

void DrawFinishedBottomUI::ForceClosing() {
  if (!data.isOldDrawDFromServer) RewardWins();
}

void DrawFinishedBottomUI::RewardWins() {
  // While the coins fly the panel is still active, so this check stops another press or a forced
  // closing from claiming again.
  if (!isActive || coinsAnimating) return;
  // The stored draw is the one right to be paid, and a cloud save can have used it up since the panel opened.
  if (GlobalsAccessor::LatestPlayedDrawID() != data.drawID) return HideAndCloseOverlay();

  // From here on the stored draw no longer matches, so another call would close the panel instead
  // of paying.
  GlobalsAccessor::SetLatestPlayedDrawID(0);
  LiveKenoHandler::hasUnclaimedWinnings = false;
  if (HasWon()) {
    // The longer count-up is meant for this credit alone, so it is set just before it and goes
    // back to -1 right after.
    CoinBalance::countUpTime = 2.5f;
    GlobalsAccessor::AddCashWithEvent(data.totalCashWon, CashEarnedType::LiveKeno);
    CoinBalance::countUpTime = -1;
    // Set before the burst starts, because CoinsLanded reads it to tell a paid result from one
    // still waiting for its claim.
    coinsAnimating = true;
    coinsExplosionTarget->Init(data.totalCashWon);
    okayButton->SetInteractable(false);
  }
  // Comes after both the draw and the coins have changed, so that the upload can carry the two
  // together.
  PlayFabDataSync::UploadPlayerPrefKeys(true);
  // Has to run before the panel closes, since closing clears the tickets that it counts.
  LogRound();
  if (!coinsAnimating) HideAndCloseOverlay();
}

void DrawFinishedBottomUI::LogRound() const {
  const std::vector<LiveKenoTicketData>& tickets = liveKenoTicketHolder->TicketDatas();
  // The event reports the average number of picks: tickets with 4 and 8 numbers give 6.
  double picks = 0;
  for (const LiveKenoTicketData& ticket : tickets) picks += static_cast<double>(ticket.numbers.size());
  const int count = static_cast<int>(tickets.size());
  FirebaseEventCreator::LogEvent("Games_Played_LiveKeno", {{"Type", "Classic"},
                                                           {"Bet_Amount", TicketPurchase::CostOf(tickets)},
                                                           {"Numbers_Selected_Average", picks / count},
                                                           {"Tickets_Played", count}});
  for (std::size_t tier = 0; tier < jackpots.size(); ++tier) {
    if (JackpotsWon()[tier] == 0) continue;
    // The array starts at 0 and the enum's tiers at 1, so the grand jackpot at index 2 is type 3.
    const std::string name = JackpotHandler::TierName(static_cast<JackpotType>(tier + 1));
    FirebaseEventCreator::LogEvent("Jackpot", {{"Type", name}, {"Coins", JackpotsWon()[tier]}});
  }
}

void DrawFinishedBottomUI::CoinsLanded() {
  // Every landing closes the panel, also that of the burst at the start, but not a result that has opened
  // meanwhile: that one waits for its own claim, or it would be cleared unpaid.
  if (coinsAnimating || !isActive) HideAndCloseOverlay();
}

void DrawFinishedBottomUI::HideAndCloseOverlay() {
  // A claim can come while the tickets are still being gone through or the total is counting, so
  // these routines end before the tickets are cleared.
  StopAllRoutines();
  ResetTickets();
  Hide();
  coinsAnimating = false;
  // Buying comes last, when the old draw's tickets have been cleared and the panel is closed.
  if (LiveKeno::LiveKenoAutoplay) LiveKeno::BuyRecentTickets();
}

void DrawFinishedBottomUI::ResetTickets() const {
  AddTicketPopup::instance->checkoutTicketsOverlay->ResetTickets(data.drawID);
  liveKenoTicketHolder->ClearData(data.drawID);
}

void DrawFinishedBottomUI::Hide() {
  // Cleared before the event, so that listeners already find the panel closed.
  isActive = false;
  drawFinishedBottomHolder->SetActive(false);
  DrawFinishedBottomUIHide.Invoke();
}
