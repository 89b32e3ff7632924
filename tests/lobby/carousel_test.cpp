/*
 * Moves through the lobby's carousel by waiting, dragging and tapping dots, and feeds its ticker
 * with winners by raising the leaderboard event directly, without a server.
 */
#include "livekeno/jackpot_handler.h"
#include "livekeno/live_keno_server_adapter.h"
#include "lobby/carousel/jackpot_winner_ticker.h"
#include "lobby/favorite_game_mode_parser.h"
#include "lobby/loader.h"
#include "support/game_test.h"

namespace {

class CarouselTest : public GameTest {
 protected:
  static void AnnounceWinner(std::string name) {
    // The amount is in hundredths, so it appears as $400,000, and 90 minutes are shown as one full
    // hour.
    const JackpotWinnerData winner{
        "ABC", std::move(name), "3", 40'000'000, DateTime::UtcNow().AddMinutes(-90), JackpotType::Grand};
    LiveKenoServerAdapter::OnJackpotLeaderboardReceived.Invoke({{winner}});
  }
  void ExpectCard(std::string_view name) {
    Wait(0.7);
    EXPECT_TRUE(CanTap(name));
  }
};

TEST_F(CarouselTest, SlidesByItselfBySwipeAndByDotOverTheCardsThatApply) {
  StartInLobby();
  FavoriteGameModeParser::ModePlayed(GameModeType::Power, 1234);
  Loader::GoTo(Loader::LoadTarget::Lobby);
  Wait(2);
  // These two cards do not apply to this player, so they have no dots either.
  EXPECT_FALSE(CanTap("dot-bucket") || CanTap("dot-offer"));
  if (CanTap("dot-gift")) Tap("dot-gift");
  ExpectCard("card-gift");
  Drag("carousel", {60, 0});  // beyond the first card
  ExpectCard("card-gift");
  Drag("carousel", {-60, 0});
  ExpectCard("card-favorite");
  EXPECT_TRUE(Shows("1,234 Games Played"));
  Wait(12);  // past the winners, and round again
  ExpectCard("card-gift");

  Tap("dot-favorite");
  Wait(0.7);
  Tap("card-favorite");
  WaitForScene("Gamescene");
}

TEST_F(CarouselTest, TheTickerKeepsRunningWithOneWinnerAndShowsNamesLiterally) {
  StartInLobby();
  AnnounceWinner("<b>Bo</b> the very lucky");
  // The name is cut after 15 characters, and the tags count among them because they are plain text
  // here.
  WaitForText("<b>Bo</b> the v won $400,000 (1h ago)");
  AnnounceWinner("Al");
  for (int round = 0; round < 3; ++round) {
    WaitForText("Al won");
    const JackpotWinnerTickerItem& title =
        *Find<JackpotWinnerTicker>().Object().GetInChildren<JackpotWinnerTickerItem>();
    // Waiting for the far left and then for the right again proves a complete lap, even with a
    // single winner to show.
    WaitUntil([&] { return title.Object().AnchoredPosition().x < -1900; });
    WaitUntil([&] { return title.Object().AnchoredPosition().x > -100; });
  }
  EXPECT_FALSE(Shows("the v won"));
}

}  // namespace
