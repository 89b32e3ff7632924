#pragma once

#include <cmath>
#include <numeric>

#include "foundation/globals_accessor.h"
#include "foundation/qb_time.h"
#include "livekeno/add_ticket_popup.h"
#include "livekeno/checkout_tickets_overlay.h"
#include "livekeno/draw_finished_bottom_ui.h"
#include "livekeno/live_keno_server_data.h"
#include "livekeno/live_keno_ticket_holder.h"
#include "livekeno/ticket_purchase.h"
#include "lobby/gamemode_selection.h"
#include "lobby/loader.h"
#include "lobby/wheel/login_rewards_handler.h"
#include "standins/backend/provide_backend.h"
#include "support/game_test.h"
#include "support/meddler.h"

/// Plays Live Keno against a backend whose every draw is the numbers 1 to 20.
class TicketsTest : public GameTest {
 protected:
  static constexpr double kInterval = protocol::kDrawInterval.count();
  static constexpr double kStartingCoins = 10'000;

  /// A ticket of which `hits` numbers will be drawn.
  static LiveKenoTicketData Ticket(int picks, int hits, double bet = 100) {
    LiveKenoTicketData ticket{.betAmount = bet};
    for (int i = 0; i < picks; ++i) ticket.numbers.push_back(i < hits ? 20 - 2 * i : 80 - i);
    return ticket;
  }

  /// On a data file beside the profile, which all sessions of a test share.
  void Connect() {
    Boot();
    const auto firstTwenty = [](int) {
      server::Balls balls;
      std::iota(balls.begin(), balls.end(), 1);
      return balls;
    };
    ProvideEmbeddedBackend({.dataFile = options.profile.parent_path() / "server.sqlite",
                            .country = "US",
                            .drawSource = firstTwenty},
                           Meddler::Into(network));
  }

  /// A new player, early in a break.
  void StartInLiveScene() {
    Connect();
    StartInLobby();
    WaitUntil([] { return LiveKenoServerData::GetNextDraw().has_value(); });
    Away(SecondsUntil(110));
    Wait(1);
    EnterLiveScene();
    WaitForButton("play-now");
  }

  /// A player who has played before, with no daily bonus in the way.
  void RestartInLobby() {
    Connect();
    LoginRewardsHandler::SetLastClaimedDay(LoginRewardsHandler::Today());
    Start();
    WaitForScene("Lobby");
    Wait(2);
  }

  void EnterLiveScene() {
    GamemodeSelection::Enter(GameModeType::LiveKeno);
    WaitForScene("LiveGamescene");
    Wait(2);
  }
  void GoToLobby() {
    Loader::GoTo(Loader::LoadTarget::Lobby);
    WaitForScene("Lobby");
    Wait(1);
  }

  static int NextDraw() { return LiveKenoServerData::GetNextDraw().value().drawID; }
  /// Until the next time that a draw is that far off.
  static double SecondsUntil(double secondsLeft) {
    const double left =
        (LiveKenoServerData::GetNextDraw().value().timestamp - QBTime::UtcNow()).TotalSeconds();
    return std::fmod(left - secondsLeft + kInterval, kInterval);
  }
  void RunTo(double secondsLeft) { Wait(SecondsUntil(secondsLeft)); }

  /// Opens the checkout with these tickets added.
  void Prepare(const std::vector<LiveKenoTicketData>& tickets) {
    AddTicketPopup::PlusPressed(true);
    for (LiveKenoTicketData ticket : tickets) {
      ticket.ticketIndex = Popup().GetNextFreeTicketNumber();
      Popup().checkoutTicketsOverlay->SendTicketToCheckout(ticket);
    }
    Wait(0.3);
  }
  /// Does not wait for a server that is slow.
  void Buy(const std::vector<LiveKenoTicketData>& tickets) {
    Prepare(tickets);
    Tap("buy");
    RunFrames(4);
  }
  void Claim() {
    WaitForButton("ok", 240);
    Wait(0.5);
    Tap("ok");
    WaitUntil([] { return !DrawFinishedBottomUI::isActive; });
  }
  /// Looks in again, for longer than a draw takes.
  void ExpectNothingMoreToClaim() {
    const double coins = Cash();
    GoToLobby();
    EnterLiveScene();
    EXPECT_FALSE(GetDriver().WaitUntil([] { return DrawFinishedBottomUI::isActive; }, kInterval));
    EXPECT_EQ(Cash(), coins);
    EXPECT_EQ(GlobalsAccessor::LatestPlayedDrawID(), 0);
  }

  static double Cash() { return GlobalsAccessor::Cash(); }
  static AddTicketPopup& Popup() { return *AddTicketPopup::instance; }
  static LiveKenoTicketHolder& Rack() { return *Popup().liveKenoTicketHolder; }

  Meddler* network = nullptr;
};
