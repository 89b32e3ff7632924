// A purchase is debited once or not at all, and its tickets pay once, whatever happens in between.

#include "backend/playfab_user_data.h"
#include "keno/base_game.h"
#include "keno/game_handler.h"
#include "livekeno/live_keno.h"
#include "livekeno/live_keno_handler.h"
#include "livekeno/tickets_test.h"
#include "platform/services.h"
#include "server/core.h"
#include "soak/coin_tally.h"

namespace {

using testing::ElementsAre;
using testing::Field;

// Each test disturbs one purchase in its own way and then hands over to ExpectHandPaysOnce, which
// checks the debit, the payout and that nothing is left to claim.
class TicketMoney : public TicketsTest {
 protected:
  // The stakes of Hand() added up: 100 + 500 + 100 + 100.
  static constexpr double kCost = 800;
  // The wins of Hand() without its jackpot: 1,400 for two of two, 1,500 for five of ten at a stake
  // of 500, nothing for four of ten, and 800,000 for eight of eight. Together that is 802,900.
  static constexpr double kTableWins = 14 * 100 + 3 * 500 + 8000 * 100;

  /// Two small winners, a loser and a minor jackpot.
  static std::vector<LiveKenoTicketData> Hand() {
    return {Ticket(2, 2), Ticket(10, 5, 500), Ticket(10, 4), Ticket(8, 8)};
  }

  /// What the server lists as the player's win in that draw.
  double ListedWin(int drawID) {
    // The outcome arrives asynchronously, so it has to be awaited before the lookup. A player who
    // is not among the winners of the last outcome in the set gets 0.
    LiveKenoHandler::RequestDrawOutcome(drawID);
    WaitUntil([drawID] { return LiveKenoHandler::outcomeSets.contains(drawID); });
    for (const LiveKenoWinnerData& winner : LiveKenoHandler::outcomeSets.at(drawID).back().winners) {
      if (winner.playfabID == PlayFabUserData::PlayFabId) return winner.totalWin;
    }
    return 0;
  }

  /// Claims the hand's result, from a balance of which it was debited.
  void ExpectHandPaysOnce() {
    WaitForButton("ok", 240);
    // Has to be read before the claim, which resets the stored draw to 0.
    const int drawID = GlobalsAccessor::LatestPlayedDrawID();
    const double before = Cash();
    Claim();
    // Only a lower bound, since the minor jackpot may stand above its minimum. The exact amount is
    // compared with the server's own figure on the next line.
    EXPECT_GE(Cash() - before, kTableWins + protocol::kDefaultJackpotMinimums[0]);
    EXPECT_EQ(Cash() - before, ListedWin(drawID));
    // Checked on the balance from before the claim, so a missing or double debit cannot hide
    // behind the large win.
    EXPECT_EQ(before, kStartingCoins - kCost);
    ExpectNothingMoreToClaim();
    // Counted only after the second visit to the live scene, so a result that was booked again
    // there would show up as 2.
    EXPECT_EQ(GlobalsAccessor::GamesPlayed(), 1);
    EXPECT_EQ(GlobalsAccessor::MegaJackpotsWon(), 1);
  }

  /// Tries a round of video Keno from the lobby, at the stake that it offers.
  bool PlaysAVideoRound() {
    Tap("mode-Classic");
    WaitForButton("start");
    for (const char* cell : {"cell-7", "cell-17", "cell-27"}) Tap(cell);
    Tap("start");
    RunFrames(2);
    // A refused stake leaves the game inactive, so this is false when the coins could not be
    // spent.
    return GameHandler::Game().IsGameActive;
  }

  void BuyHand() {
    StartInLiveScene();
    Buy(Hand());
  }

  /// An earlier session that buys `tickets` while `fault` (`Meddler::failing` or `Meddler::holding`) meets
  /// their entry, and then crashes.
  void CrashWhileBuying(std::string Meddler::*fault, const std::vector<LiveKenoTicketData>& tickets) {
    EarlierSession(
        [&] {
          StartInLiveScene();
          // Connect sets `network`, and it runs inside StartInLiveScene, so the fault can only be
          // set afterwards. With `failing` the server accepts the entry but its answer is lost;
          // with `holding` the entry has not reached the server when the session crashes.
          network->*fault = "EnterTickets";
          Buy(tickets);
        },
        Ending::Crash);
  }
};

TEST_F(TicketMoney, PaysWhenWatched) {
  BuyHand();
  ExpectHandPaysOnce();
}

TEST_F(TicketMoney, PaysWhenJoinedLate) {
  BuyHand();
  GoToLobby();
  RunTo(140);
  EnterLiveScene();
  ExpectHandPaysOnce();
}

TEST_F(TicketMoney, PaysAfterAVideoGame) {
  BuyHand();
  GoToLobby();
  Tap("mode-Classic");
  WaitForScene("Gamescene");
  // Long enough for the hand's draw to run its whole course while the player is in another scene.
  Wait(2 * kInterval);
  EnterLiveScene();
  ExpectHandPaysOnce();
}

TEST_F(TicketMoney, PaysWhenMinimisedInTheMiddleOfTheShow) {
  BuyHand();
  RunTo(165);
  Away(10);
  Wait(3);
  Away(3 * kInterval);  // back during another draw's show
  ExpectHandPaysOnce();
}

TEST_F(TicketMoney, PaysDaysAfterQuitting) {
  EarlierSession([this] { BuyHand(); });
  // The draw is long over by now, so the result can only come from what was stored and what the
  // server still knows.
  options.now = *options.now + TimeSpan::FromDays(3);
  RestartInLobby();
  EnterLiveScene();
  Wait(2 * kInterval);
  EXPECT_EQ(Cash(), kStartingCoins - kCost) << "a replayed draw waits for the player";
  ExpectHandPaysOnce();
}

TEST_F(TicketMoney, PaysAResultThatWasLeftUnclaimed) {
  BuyHand();
  WaitForButton("ok", 240);
  GoToLobby();
  EnterLiveScene();
  ExpectHandPaysOnce();
}

TEST_F(TicketMoney, PaysWhenTheTicketsArriveAfterTheShowHasEnded) {
  BuyHand();
  GoToLobby();
  RunTo(130);
  // Keeps back the tickets that the live scene asks for on entry, so the show runs to its end
  // without them and the result can only appear after the release.
  network->holding = "GetUserTickets";
  EnterLiveScene();
  WaitUntil([] { return !LiveKeno::isLiveDrawing; });
  Wait(20);
  network->Release();
  ExpectHandPaysOnce();
}

TEST_F(TicketMoney, ACrashWhileTheCoinsFlyNeitherLosesNorRepeatsThem) {
  EarlierSession(
      [this] {
        StartInLiveScene();
        Buy({Ticket(2, 2)});
        WaitForButton("ok", 240);
        Wait(0.5);
        // The session crashes right after this tap, before the coins have landed.
        Tap("ok");
      },
      Ending::Crash);
  RestartInLobby();
  // The win of 1,400 less the stake of 100. The claim was already stored when the crash came, so
  // the restart neither drops it nor offers it again.
  EXPECT_EQ(Cash(), kStartingCoins + 1300);
  EnterLiveScene();
  ExpectNothingMoreToClaim();
}

TEST_F(TicketMoney, IsDebitedInTheLobbyWhenTheAnswerComesThere) {
  StartInLiveScene();
  network->holding = "EnterTickets";
  Buy(Hand());
  GoToLobby();
  // Nothing is taken while the answer is outstanding; the debit belongs to the confirmation,
  // wherever the player is by then.
  EXPECT_EQ(Cash(), kStartingCoins);
  network->Release();
  RunFrames(2);
  EXPECT_EQ(Cash(), kStartingCoins - kCost);
  EnterLiveScene();
  ExpectHandPaysOnce();
}

TEST_F(TicketMoney, IsDebitedAfterACrashIfTheServerHadAccepted) {
  EarlierSession(
      [this] {
        StartInLiveScene();
        network->failing = "EnterTickets";
        Buy(Hand());
        // The server has the tickets but the client does not know it yet, so the crash comes
        // before any debit.
        EXPECT_EQ(Cash(), kStartingCoins);
      },
      Ending::Crash);
  options.now = *options.now + TimeSpan::FromHours(1);
  RestartInLobby();
  // Already settled in the lobby, without a visit to the live scene.
  EXPECT_EQ(Cash(), kStartingCoins - kCost);
  EnterLiveScene();
  ExpectHandPaysOnce();
}

TEST_F(TicketMoney, IsNotDebitedAfterACrashIfTheServerNeverHeard) {
  CrashWhileBuying(&Meddler::holding, Hand());
  RestartInLobby();
  // The server has no such tickets, so the purchase is dropped and the same hand can be bought
  // afresh at its normal price.
  EXPECT_EQ(Cash(), kStartingCoins);
  EnterLiveScene();
  Buy(Hand());
  ExpectHandPaysOnce();
}

TEST_F(TicketMoney, IsDebitedWhenEveryAnswerIsLost) {
  StartInLiveScene();
  network->failing = "EnterTickets";
  Buy(Hand());
  WaitForText("No Connection");
  Wait(1);
  // The entry itself never gets an answer here. The debit follows from asking the server which
  // tickets it holds.
  EXPECT_EQ(Cash(), kStartingCoins - kCost);
  GoToLobby();
  EnterLiveScene();
  ExpectHandPaysOnce();
}

TEST_F(TicketMoney, AResultWaitsForAPurchaseThatIsConfirmedAfterTheShow) {
  StartInLiveScene();
  Buy({Hand()[0], Hand()[1]});
  RunTo(5);
  network->failing = "EnterTickets";
  Buy({Hand()[2], Hand()[3]});
  // Set after the purchase has met its first failure, so that a further attempt is held and the
  // purchase stays open beyond the show.
  network->holding = "EnterTickets";
  RunTo(50);
  // The first two tickets have a result by now, but it is withheld while the second purchase is
  // undecided. Only their 100 + 500 coins have been debited.
  EXPECT_FALSE(DrawFinishedBottomUI::isActive);
  EXPECT_EQ(Cash(), kStartingCoins - 600);
  network->failing.clear();
  network->Release();
  ExpectHandPaysOnce();
}

TEST_F(TicketMoney, CoinsInDoubtCannotBeStakedInAVideoRound) {
  Boot();
  // Wraps the analytics service before the player starts, so that the tally follows the coins from
  // the first one on and can be compared with the balance at the end.
  const CoinTally& tally =
      Services::Provide<AnalyticsService>(std::make_unique<CoinTally>(Services::Get<AnalyticsService>()));
  StartInLiveScene();
  network->failing = "EnterTickets";
  network->holding = "GetUserTickets";  // the inquiry after the lost answer
  // Stakes the whole balance on a ticket without a hit, so a single coin spent elsewhere would
  // leave the purchase uncovered and no win can mask it.
  Buy({Ticket(2, 0, kStartingCoins)});
  WaitForText("No Connection");
  GoToLobby();
  EXPECT_FALSE(PlaysAVideoRound());
  EXPECT_TRUE(Shows("Not Enough Coins"));
  // Held coins still show in the balance; they just cannot be spent.
  EXPECT_EQ(Cash(), kStartingCoins);

  network->Release();
  WaitUntil([] { return !TicketPurchase::IsOpen(); });
  EXPECT_EQ(Cash(), 0);
  EXPECT_EQ(GlobalsAccessor::LatestPlayedDrawID(), NextDraw());
  EXPECT_TRUE(tally.Gaps().empty());
  EXPECT_EQ(tally.Balance(), Cash());
}

TEST_F(TicketMoney, CoinsInDoubtStayHeldWhenTheGameStartsAgainOffline) {
  CrashWhileBuying(&Meddler::failing, {Ticket(2, 0, kStartingCoins)});
  Connect();
  // Has to come between Connect and Start, which is why RestartInLobby is not used. The hold must
  // then come from stored data, as the server cannot be asked.
  SetOnline(false);
  LoginRewardsHandler::SetLastClaimedDay(LoginRewardsHandler::Today());
  Start();
  WaitForScene("Lobby");
  EXPECT_FALSE(PlaysAVideoRound());
  EXPECT_EQ(Cash(), kStartingCoins);

  SetOnline(true);
  WaitUntil([] { return GlobalsAccessor::LatestPlayedDrawID() > 0; });  // the inquiry has found them
  EXPECT_EQ(Cash(), 0);
}

TEST_F(TicketMoney, CoinsInDoubtAreFreedWhenTheServerNeverHeardOfThem) {
  CrashWhileBuying(&Meddler::holding, {Ticket(2, 0, kStartingCoins)});
  RestartInLobby();
  // The inquiry finds no such tickets, which ends the hold and makes the full balance spendable
  // again.
  WaitUntil([] { return TicketPurchase::HeldCoins() == 0; });
  EXPECT_TRUE(PlaysAVideoRound());
}

TEST_F(TicketMoney, ASmallerBalanceFromAnotherDeviceIsNotTakenBelowZero) {
  StartInLiveScene();
  network->failing = "EnterTickets";
  network->holding = "GetUserTickets";
  Buy(Hand());
  WaitForText("No Connection");
  Set("CASH", "100");  // as that device's cloud save does
  network->Release();
  WaitUntil([] { return !TicketPurchase::IsOpen(); });
  // The hand costs 800 but only 100 coins are left, so the debit stops at 0 instead of reaching
  // -700.
  EXPECT_EQ(Cash(), 0);
}

TEST_F(TicketMoney, ARefusedPurchaseCostsNothingAndPaysNothing) {
  BuyHand();
  RunTo(3);
  network->holding = "EnterTickets";
  Buy({Ticket(10, 10)});
  // The hand fills slots 0 to 3, so the unconfirmed ticket is previewed in slot 4.
  EXPECT_TRUE(Rack().IsPreview(4));
  Wait(25);
  network->Release();  // too late for its draw
  WaitForText("No Connection");
  // The preview is gone from the rack after the refusal, and the four paid tickets are untouched.
  EXPECT_EQ(Rack().GetActiveTicketCount(-1), 4);
  EXPECT_EQ(AddTicketPopup::GetActiveTickets(), 1);
  EXPECT_EQ(GlobalsAccessor::RecentLiveKenoTickets().size(), 4u);
  GoToLobby();
  EnterLiveScene();
  ExpectHandPaysOnce();
}

TEST_F(TicketMoney, ASecondPurchaseWaitsForTheFirst) {
  StartInLiveScene();
  network->holding = "EnterTickets";
  Buy({Hand()[0], Hand()[1]});
  Buy({Hand()[2], Hand()[3]});
  EXPECT_TRUE(Shows("still being confirmed"));
  network->Release();
  RunFrames(2);
  EXPECT_EQ(Cash(), kStartingCoins - 600);
  // The refused tickets stayed in the checkout, so one tap buys them. With the 600 already
  // debited, this makes up the 800 that the hand costs.
  Tap("buy");
  ExpectHandPaysOnce();
}

TEST_F(TicketMoney, NothingIsSoldWhileEarlierTicketsAreUnaccountedFor) {
  BuyHand();
  GoToLobby();
  network->failing = "GetUserTickets";
  EnterLiveScene();
  WaitForButton("play-now");
  // For their own draw, where the server would confirm it as a repeat, and then for a later one.
  Buy({Hand()[0]});
  EXPECT_TRUE(Shows("have to be settled first"));
  Popup().Hide();
  RunTo(90);
  Buy({});
  EXPECT_TRUE(Shows("have to be settled first"));
  Popup().Hide();
  network->failing.clear();
  ExpectHandPaysOnce();
}

TEST_F(TicketMoney, AResultThatAnotherDeviceHasClaimedIsNotPaid) {
  BuyHand();
  WaitForButton("ok", 240);
  // Done while the result is already on screen, so the tap on its button has to check the stored
  // draw again before paying.
  GlobalsAccessor::SetLatestPlayedDrawID(0);  // as that device's cloud save does
  Claim();
  EXPECT_EQ(Cash(), kStartingCoins - kCost);
}

TEST_F(TicketMoney, AStoredDrawThatTheServerDoesNotKnowBlocksNothing) {
  StartInLiveScene();
  GoToLobby();
  // Names a draw for which this player has no tickets. The inquiry finds nothing, and that must
  // not be taken for tickets still to be settled.
  GlobalsAccessor::SetLatestPlayedDrawID(NextDraw() - 1);
  EnterLiveScene();
  Buy(Hand());
  EXPECT_EQ(Cash(), kStartingCoins - kCost);
}

TEST_F(TicketMoney, EachJackpotIsPaidOnceAndAsTheServerListsIt) {
  StartInLiveScene();
  const int drawID = NextDraw();
  Buy({Ticket(10, 8), Ticket(10, 9), Ticket(10, 10), Ticket(10, 10), Ticket(9, 8)});
  RunTo(50);
  // RunTo stops at the next moment that is that far from a draw. Going by way of 100 seconds
  // carries the test past the draw and its show into the following countdown.
  RunTo(100);
  RunTo(50);  // claimed by itself
  // The amounts at stake in a draw are those published with the draw before it.
  const JackpotValues atStake = LiveKenoHandler::jackpotValueSets.at(drawID - 1);
  // The multipliers are 1,000 for eight of ten, 4,800 for nine, 10,000 for each of the two tens
  // and 4,700 for eight of nine: 30,500 times 100, or 3,050,000. Each jackpot is added once,
  // although five tickets win.
  const double win = 100 * (1000 + 4800 + 2 * 10'000 + 4700) + atStake.minorJackpot + atStake.majorJackpot +
                     atStake.grandJackpot;
  EXPECT_EQ(Cash(), kStartingCoins - 500 + win);
  EXPECT_EQ(ListedWin(drawID), win);
  EXPECT_EQ(GlobalsAccessor::MegaJackpotsWon(), 3);
  // The biggest win is that of a single ticket, not the sum of the draw.
  EXPECT_EQ(GlobalsAccessor::BiggestWin(), 100 * 10'000 + atStake.grandJackpot);
  EXPECT_EQ(GlobalsAccessor::GamesPlayed(), 1);
}

TEST_F(TicketMoney, ABannedPlayerWinsNoJackpot) {
  StartInLiveScene();
  // The ban is set on the server and in the client's own data, as both work out the win and have
  // to agree on it.
  Services::Get<server::Core>().SetBanned(PlayFabUserData::PlayFabId, true);
  PlayFabUserData::SetIsBanned(true);
  Buy(Hand());
  Claim();
  EXPECT_EQ(Cash(), kStartingCoins - kCost + kTableWins);
  EXPECT_EQ(GlobalsAccessor::MegaJackpotsWon(), 0);
}

TEST_F(TicketMoney, AutoplayRunsThirtyTicketsForAHundredDraws) {
  constexpr int kDraws = 100;
  StartInLiveScene();
  std::vector<LiveKenoTicketData> tickets(28, Ticket(10, 4));
  tickets.push_back(Ticket(2, 2));
  tickets.push_back(Ticket(6, 5));
  Buy(tickets);
  Tap("autoplay");
  // Stops 40 seconds before draw 101, when its tickets are already paid for.
  Wait(kDraws * kInterval + SecondsUntil(40));
  EXPECT_EQ(LiveKeno::autoGamesPlayed, kDraws);
  EXPECT_EQ(Rack().GetActiveTicketCount(NextDraw()), 30);
  // A round costs 30 times 100 and wins 1,400 + 9,200. There are 101 debits but only 100 wins,
  // because the last purchase is still waiting for its draw.
  EXPECT_EQ(Cash(), kStartingCoins - 3000 * (kDraws + 1) + (1400 + 9200) * kDraws);
}

TEST_F(TicketMoney, AutoplayRebuysInTheFrameOfAClaimUntilTheCoinsRunOut) {
  StartInLiveScene();
  Buy({Ticket(5, 0, 2500), Ticket(5, 2, 2500)});
  Tap("autoplay");
  Claim();
  RunFrames(4);
  // Each round costs 5,000 and neither ticket pays, so 10,000 coins last for the first purchase
  // and exactly one repeat.
  EXPECT_EQ(Cash(), 0);
  EXPECT_EQ(GlobalsAccessor::LatestPlayedDrawID(), NextDraw());
  Claim();
  EXPECT_TRUE(Shows("1 Round Played. Not Enough Coins"));
  EXPECT_FALSE(LiveKeno::LiveKenoAutoplay);
  EXPECT_TRUE(CanTap("play-now"));
}

TEST_F(TicketMoney, TwoPlayersOfOneDrawFindEachOtherAmongTheWinners) {
  const std::optional<DateTime> start = options.now;
  EarlierSession([this] {
    StartInLiveScene();
    Buy({Ticket(3, 3)});
  });
  // Only the profile's own name changes. Its parent directory holds the server's data file, so
  // both players meet on the same server.
  options.profile += "-2";
  options.seed = 2;
  // Back to the first player's starting time, so that the second one buys for the same draw.
  options.now = start;
  StartInLiveScene();
  const int drawID = NextDraw();
  Buy({Ticket(2, 2)});
  Claim();
  EXPECT_THAT(
      LiveKenoHandler::outcomeSets.at(drawID).back().winners,
      ElementsAre(Field(&LiveKenoWinnerData::totalWin, 4000), Field(&LiveKenoWinnerData::totalWin, 1400)));
}

}  // namespace
