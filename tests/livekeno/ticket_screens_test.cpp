/*
 * Drives the ticket screens by taps and reads back what they show, from picking numbers through
 * the checkout to the claimed result. TicketScreens starts each test in the live scene, in a break
 * between draws, and its helpers look into single slots of the rack. CoinSightings leaves the
 * start to its test, because it has to watch the moment of entering. It gathers sounds through a
 * listener and looks at the canvas on every poll while it waits.
 */
#include "foundation/audio_names.h"
#include "foundation/coins_explosion_target.h"
#include "keno/paytable_cell.h"
#include "keno/rules_popup.h"
#include "livekeno/edit_tickets_overlay.h"
#include "livekeno/live_keno.h"
#include "livekeno/live_keno_ticket.h"
#include "livekeno/tickets_test.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/painter.h"
#include "platform/screen.h"
#include "platform/text.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::Not;

class TicketScreens : public TicketsTest {
 protected:
  void SetUp() override { StartInLiveScene(); }

  void TapAll(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      Tap(name);
      // Gives each screen time to open or close, so that the next name can be tapped.
      Wait(0.4);
    }
  }
  static const LiveKenoTicket& View(int slot) { return *Rack().fullViewTickets[slot]; }
  // The height within the rack's own layout, which shows how far a ticket has been raised.
  static float Height(int slot) { return View(slot).transformHolder->LocalPosition().y; }
  static auto InSlot(int slot) { return Field(&LiveKenoTicketData::ticketIndex, slot); }
};

TEST_F(TicketScreens, ATicketIsPickedBoughtAndClaimedByTaps) {
  // One number is too few, so the first confirm is refused and the picker stays open for the
  // second round of taps.
  TapAll({"play-now", "add-ticket", "cell-17", "confirm"});
  EXPECT_TRUE(Shows("Pick at least 2 Numbers or press Quick Pick"));
  TapAll({"cell-3", "bet-down", "bet-up", "confirm"});
  EXPECT_TRUE(Shows("$5.00"));
  TapAll({"buy"});
  // The picks keep the order in which they were tapped, and the stake of $5.00 is stored as 500.
  EXPECT_THAT(GlobalsAccessor::RecentLiveKenoTickets(),
              ElementsAre(LiveKenoTicketData{NextDraw(), 0, {17, 3}, 500}));

  WaitForText("2 HITS!", 180);
  Tap("ok");
  EXPECT_FALSE(CanTap("ok"));
  WaitForButton("play-now");
  EXPECT_EQ(Cash(), kStartingCoins - 500 + 14 * 500);
}

TEST_F(TicketScreens, TheCheckoutEditsDeletesAndRepeats) {
  Prepare({Ticket(2, 0), Ticket(3, 0, 500), Ticket(4, 0)});
  TapAll({"edit", "delete-1", "edit-2", "bet-up"});
  // Button names count from 1 and slots from 0, so delete-1 removes slot 0 and edit-2 opens slot
  // 1. Its stake goes from $5.00 to $25.00, and slot 2 adds $1.00.
  EXPECT_TRUE(Shows("$26.00")) << "the edited ticket counts once, at its new stake";
  TapAll({"quick-pick"});
  Tap(Popup().editTicketsOverlay->IsPick(1) ? "cell-2" : "cell-1");
  EXPECT_TRUE(Shows("Max of 10 Numbers"));
  TapAll({"confirm"});
  // An edited ticket keeps its slot but moves to the end of the list.
  EXPECT_THAT(Popup().pendingCheckoutTickets, ElementsAre(InSlot(2), InSlot(1)));

  TapAll({"buy", "add-ticket", "back", "repeat", "buy"});
  // The purchase took slots 1 and 2, so the repeated pair fills the free slot 0 and then slot 3.
  EXPECT_THAT(Rack().TicketDatas(), ElementsAre(InSlot(0), InSlot(1), InSlot(2), InSlot(3)));
  EXPECT_EQ(Cash(), kStartingCoins - 2 * 2600);
}

TEST_F(TicketScreens, TheBackKeyUndoesOneStepAtATime) {
  TapAll({"play-now", "add-ticket", "bet"});
  // Listed in the order in which the back key uncovers them: from the stakes to the picker, then
  // to the checkout, then to the bar.
  for (const char* button : {"confirm", "add-ticket", "play-now"}) {
    Back();
    Wait(1);
    EXPECT_TRUE(CanTap(button)) << button;
  }
}

TEST_F(TicketScreens, TheBalanceAndTheThirtySlotsAreTheLimits) {
  // One coin short of 29 tickets at 100 each. The refused tickets stay in the checkout, so with
  // 2,900 a further tap on buy is enough.
  Set("CASH", "2899");
  Buy(std::vector(29, Ticket(2, 0)));
  EXPECT_TRUE(Shows("Not Enough Coins"));
  Set("CASH", "2900");
  TapAll({"buy"});
  EXPECT_EQ(Cash(), 0);

  TapAll({"add-ticket", "quick-pick", "confirm"});
  // The prepared ticket is not paid for, yet it counts towards the thirty.
  EXPECT_FALSE(CanTap("add-ticket"));
  TapAll({"close", "add-ticket"});
  EXPECT_TRUE(Shows("Max of 30 Tickets"));
  EXPECT_FALSE(CanTap("confirm"));
}

TEST_F(TicketScreens, PreparedTicketsOutliveTheShowForTheNextDraw) {
  Prepare({Ticket(2, 2)});
  const int missed = NextDraw();
  WaitForButton("continue", 180);
  Wait(0.5);
  TapAll({"continue"});
  EXPECT_TRUE(Shows("no ticket in this draw"));
  TapAll({"add-ticket", "buy"});
  // The tickets were prepared before the missed draw but bought after it, so they have to carry
  // the following draw's number.
  EXPECT_EQ(Rack().GetActiveTicketCount(missed + 1), 1);
  Claim();
  EXPECT_EQ(Cash(), kStartingCoins + 1300);
}

TEST_F(TicketScreens, TheBarOffersWhatTheMomentAllows) {
  // The defaulted last argument takes the caller's location, so a failure names the call and not a
  // line in this lambda.
  const auto expectBar = [](bool playNow, bool add, bool expand, bool autoplay, Here here = Here::current()) {
    SCOPED_TRACE(testing::Message() << "from line " << here.line());
    EXPECT_EQ(CanTap("play-now"), playNow);
    EXPECT_EQ(CanTap("add-ticket"), add);
    // The two names belong to the two states of the view, and either one means that the toggle is
    // available.
    EXPECT_EQ(CanTap("expand") || CanTap("minimize"), expand);
    EXPECT_EQ(CanTap("autoplay"), autoplay);
  };
  expectBar(true, false, false, false);
  RunTo(170);
  EXPECT_TRUE(Shows("no ticket in this draw"));
  expectBar(false, true, false, false);

  // Bought during a show, for the draw after it.
  Buy({Ticket(2, 2)});
  Wait(1);
  EXPECT_FALSE(Shows("no ticket in this draw"));
  expectBar(false, true, true, true);

  RunTo(170);
  // Now the running draw is the player's own, which locks everything except autoplay.
  expectBar(false, false, false, true);
  WaitForButton("ok", 60);
  expectBar(false, false, false, true);
  const auto buttonsHeight = [] { return Rack().expandedButtons->AnchoredPosition().y; };
  EXPECT_EQ(buttonsHeight(), LiveKenoTicketHolder::afterDrawExpandedButtonsOffset);  // above the result
  Claim();
  Wait(1);
  expectBar(true, false, false, true);
  EXPECT_EQ(buttonsHeight(), 0);
}

TEST_F(TicketScreens, TheLayoutHoldsWhileThePlayersDrawIsShownThoughTheToggleSounds) {
  int taps = 0;
  Audio::OnPlayed.AddListener(this, [&](std::string_view sound) { taps += sound == AudioNames::ButtonTap; });
  Buy({Ticket(2, 0)});
  RunTo(170);
  const bool expanded = Rack().IsExpandedView();
  // Drops the taps made by Buy, so that only the toggle's sound is counted.
  taps = 0;
  // Called directly, because the bar does not let the button be tapped during the player's own
  // draw.
  Rack().ExpandMinimizeButtonPressed();
  Wait(0.5);
  EXPECT_EQ(Rack().IsExpandedView(), expanded);
  EXPECT_EQ(taps, 1);
}

TEST_F(TicketScreens, TheRulesGridNamesTheJackpotsBesideTheWinsTheyTopAndLeavesTheOtherSuchCellsBlank) {
  TapAll({"info"});
  const auto& grid = RulesPopup::instance->paytableItems;
  for (int picks = 1; picks <= 9; ++picks) {
    // Row 6, for seven picks, is the first with a text in column 8; shorter tickets have an empty
    // cell there. Neither case shows the line that marks the cell one column further on.
    const PaytableCell& beside = *grid[picks - 1][picks + 1];
    EXPECT_EQ(beside.cellText->GetText().empty(), picks < 7) << picks;
    EXPECT_FALSE(beside.centerLineBig->ActiveSelf()) << picks;
    if (picks < 9) {
      EXPECT_TRUE(grid[picks - 1][picks + 2]->centerLineBig->ActiveSelf()) << picks;
    }
  }
}

TEST_F(TicketScreens, TicketsFanOutRiseWhenTheyPayAndAreGoneThrough) {
  std::vector<LiveKenoTicketData> tickets(7, Ticket(10, 4));
  tickets.push_back(Ticket(10, 5));
  Buy(tickets);
  const auto isOnScreen = [](int slot) {
    // Compares the horizontal extent only, so a ticket that has been raised still counts as on
    // screen.
    const Rect bounds = View(slot).Object().WorldBounds();
    return bounds.min.x >= 0 && bounds.max.x <= static_cast<float>(Screen::Width());
  };
  EXPECT_TRUE(isOnScreen(0) && isOnScreen(7));
  TapAll({"ticket-8"});
  Wait(1);
  // The tap opened the expanded view, where eight tickets are wider than the screen.
  EXPECT_TRUE(isOnScreen(0) && !isOnScreen(7));
  TapAll({"minimize"});
  EXPECT_FALSE(Rack().IsExpandedView());

  // The picks 20, 18, 16, 14 and 12 have all been drawn by then, which is when a ten-number ticket
  // starts to pay.
  WaitUntil([] { return View(7).GetDrawnNumbersCount() == 5; }, 180);
  EXPECT_TRUE(Rack().IsExpandedView());
  Wait(0.5);
  EXPECT_NEAR(Height(0), 0, 0.01);
  EXPECT_NEAR(Height(7), 35, 0.01);
  WaitForText("5 HITS!");
  Wait(0.5);
  // The whole rack has moved up by 200 for the result, and the paying ticket keeps its lead of 35.
  EXPECT_NEAR(Height(0), 200, 0.01);
  EXPECT_NEAR(Height(7), 235, 0.01);
  EXPECT_TRUE(isOnScreen(7));
}

/// Counts what a frame would show of coin bursts: the flying coins and the sparks where they land.
class CoinSightings : public TicketsTest {
 protected:
  void SetUp() override {
    Audio::OnPlayed.AddListener(this, [this](std::string_view item) { played.emplace_back(item); });
  }

  void Look() {
    Canvas::VisitAll([this](const SceneObject& object, const Placement& placement) {
      // Something fully transparent would not be seen in the frame, so it is not counted.
      if (placement.tint.a <= 0) return false;
      if (object.Get<CoinExplosionCoin>() || object.name == "CoinHit") ++seen;
      return true;
    });
  }
  void WaitLooking(const std::function<bool()>& condition, double seconds = 10) {
    WaitUntil(
        [&] {
          // The looking is done inside the condition, so `seen` grows with every poll. Its size
          // means nothing beyond being zero or not.
          Look();
          return condition();
        },
        seconds);
  }

  std::vector<std::string> played;
  int seen = 0;  // coins and sparks, frame by frame
};

TEST_F(CoinSightings, EnteringShowsAndSoundsNoCoinsWhileAClaimStillDoes) {
  Connect();
  StartInLobby();
  WaitUntil([] { return LiveKenoServerData::GetNextDraw().has_value(); });
  Away(SecondsUntil(110));
  Wait(1);
  // Forgets the lobby's sounds, so that only those of the entry are judged.
  played.clear();
  // EnterLiveScene would wait two more seconds after the scene has loaded, and the landing could
  // pass before the listener is attached.
  GamemodeSelection::Enter(GameModeType::LiveKeno);
  WaitForScene("LiveGamescene");
  bool landed = false;
  int closings = 0;
  Find<DrawFinishedBottomUI>().coinsExplosionTarget->OnAllCoinsArrived.AddListener(this,
                                                                                   [&] { landed = true; });
  DrawFinishedBottomUI::DrawFinishedBottomUIHide.AddListener(this, [&] { ++closings; });
  WaitLooking([&] { return landed; });
  EXPECT_EQ(closings, 1);  // the landing runs the panel's closing steps, though no result shows
  EXPECT_EQ(seen, 0);
  EXPECT_THAT(played, Not(Contains(AudioNames::coinExplosion)));
  EXPECT_THAT(played, Not(Contains(AudioNames::coin_hit)));
  EXPECT_FALSE(DrawFinishedBottomUI::isActive);

  WaitForButton("play-now");
  Buy({Ticket(2, 2)});
  WaitForButton("ok", 240);
  Wait(0.5);
  Tap("ok");
  WaitLooking([] { return !DrawFinishedBottomUI::isActive; });
  EXPECT_GT(seen, 0);
  EXPECT_THAT(played, Contains(AudioNames::coinExplosion));
  EXPECT_THAT(played, Contains(AudioNames::coin_hit));
  EXPECT_EQ(Cash(), kStartingCoins - 100 + 14 * 100);
}

}  // namespace
