// Outside the live scene, the lobby's tile and the video game's banners follow the draw that the player is
// in.

#include "keno/base_game.h"
#include "livekeno/game_notification_handler.h"
#include "livekeno/live_keno_handler.h"
#include "livekeno/live_keno_lobby_module.h"
#include "livekeno/tickets_test.h"
#include "platform/text.h"

namespace {

class AwayFromShow : public TicketsTest {
 protected:
  /// Two of two caught: 14 times the bet.
  void BuyWinner() {
    StartInLiveScene();
    // Noted before buying, because the wait below compares the latest played draw with it.
    playedDrawID = NextDraw();
    Buy({Ticket(2, 2)});
    WaitUntil([this] { return GlobalsAccessor::LatestPlayedDrawID() == playedDrawID; });
  }

  int playedDrawID = 0;
};

TEST_F(AwayFromShow, TheTileShowsTheDrawTheTicketsAndThenTheWin) {
  BuyWinner();
  GoToLobby();
  auto& tile = Find<LiveKenoLobbyModule>();
  struct Look {
    bool showRuns, breakCountdown, tickets, win;
  };
  const auto expectLook = [&](Look look, std::string_view when) {
    EXPECT_EQ(tile.drawInProgressHolder->ActiveSelf(), look.showRuns) << when;
    EXPECT_EQ(tile.nextDrawHolder->ActiveSelf(), look.breakCountdown) << when;
    EXPECT_EQ(tile.ticketsEnteredIcon->ActiveSelf(), look.tickets) << when;
    EXPECT_EQ(tile.winnerIcon->ActiveSelf(), look.win) << when;
  };

  // RunTo takes the seconds left until the next draw, as the 01:30 below shows. Going on from 90.5
  // to 150 therefore passes a draw and lands in its show.
  RunTo(90.5);
  expectLook({false, true, true, false}, "in the break before the draw");
  EXPECT_EQ(tile.nextDrawTimerText->GetText(), "01:30");
  RunTo(150);
  ASSERT_TRUE(LiveKenoHandler::hasUnclaimedWinnings);
  expectLook({true, false, true, false}, "while its show runs, the win is kept for its end");
  RunTo(121.5);
  expectLook({true, false, true, false}, "at the last second of the show");
  // The win takes the place of both the tickets icon and the countdown.
  RunTo(119.5);
  expectLook({false, false, false, true}, "once the show is over");
}

TEST_F(AwayFromShow, TheTileTurnsToTheCountdownAsTheBreakBegins) {
  RestartInLobby();
  auto& tile = Find<LiveKenoLobbyModule>();
  WaitForText("TODAY'S WINNERS");
  RunTo(121.5);
  EXPECT_TRUE(tile.drawInProgressHolder->ActiveSelf());
  EXPECT_FALSE(tile.nextDrawHolder->ActiveSelf());
  // The switch falls between 121.5 and 120.5 seconds, so that the countdown starts from 02:00.
  // Nothing was bought here, hence no tickets icon.
  RunTo(120.5);
  EXPECT_FALSE(tile.drawInProgressHolder->ActiveSelf());
  EXPECT_TRUE(tile.nextDrawHolder->ActiveSelf());
  EXPECT_EQ(tile.nextDrawTimerText->GetText(), "02:00");
  EXPECT_FALSE(tile.ticketsEnteredIcon->ActiveSelf());
}

TEST_F(AwayFromShow, TheVideoGameAnnouncesThePlayedDrawAndItsWinOnce) {
  BuyWinner();
  GoToLobby();
  GamemodeSelection::Enter(GameModeType::Classic);
  WaitForScene("Gamescene");

  // The two times bracket the moment at which the banner appears: not yet at 3.1 seconds before
  // the draw, but there at 2.5.
  RunTo(3.1);
  EXPECT_FALSE(Shows("Your draw is starting!"));
  RunTo(2.5);
  EXPECT_TRUE(Shows("Your draw is starting!"));
  Tap("live-starting");
  Wait(1);
  EXPECT_EQ(SceneName(), "Gamescene") << "no round has ended yet";

  // The newest outcome to arrive may be of another draw; the banner reads the one that was played.
  RunTo(121);
  ASSERT_TRUE(LiveKenoHandler::outcomeSets.contains(playedDrawID));
  // With the newest outcome emptied, the banner can find the win only in outcomeSets, under
  // playedDrawID.
  LiveKenoServerData::drawOutcome = {};
  RunTo(119.5);
  EXPECT_TRUE(Shows("You just won $14.00"));
  // Long enough for the banner to go away by itself, so that a second appearance could be told
  // from the first.
  Wait(8);
  EXPECT_FALSE(Shows("You just won"));
  RunTo(100);
  EXPECT_FALSE(Shows("You just won")) << "once a draw";

  // Raises the end-of-round event by hand. The earlier tap stayed in Gamescene for want of it;
  // this one may leave for the live scene.
  BaseGame::OnGameWrapUpNoAutoGamesFollowUp.Invoke();
  GameNotification& banner = *Find<GameNotificationHandler>().notificationLiveKenoWon;
  // Shown by hand, since the banner does not come back for a draw that it has already announced.
  banner.Show();
  Wait(1);
  Tap("live-won");
  WaitForScene("LiveGamescene");
}

}  // namespace
