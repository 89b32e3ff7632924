/*
 * Checks that replaying a stored result leaves the show of a later draw running, and that swipes
 * over the number grid toggle cells by the same rule as taps.
 */
#include "livekeno/edit_tickets_overlay.h"
#include "livekeno/live_keno.h"
#include "livekeno/tickets_test.h"

namespace {

using testing::ElementsAre;

class LiveShowWithTickets : public TicketsTest {};

TEST_F(LiveShowWithTickets, AnOlderDrawThatIsReplayedDoesNotEndTheRunningShow) {
  StartInLiveScene();
  Buy({Ticket(2, 2)});
  const int played = NextDraw();
  GoToLobby();
  Wait(kInterval);
  // Ten seconds into the draw after the played one, so the old result is replayed while this draw
  // still has balls to come.
  RunTo(kInterval - 10);

  std::vector<int> finished;
  LiveKeno::OnNumberDrawingFinished.AddListener(this, [&](int drawID) { finished.push_back(drawID); });
  EnterLiveScene();
  EXPECT_TRUE(DrawFinishedBottomUI::isActive);
  EXPECT_TRUE(Shows("BALLS TO COME"));
  RunTo(115);
  EXPECT_THAT(finished, ElementsAre(played, played + 1));
  Claim();
  EXPECT_EQ(Cash(), kStartingCoins - 100 + 1'400);
}

TEST_F(LiveShowWithTickets, ASwipeTogglesEachCellItCrossesOnce) {
  StartInLiveScene();
  Tap("play-now");
  Wait(0.5);
  Tap("add-ticket");
  Wait(0.5);
  const auto centerOf = [](std::string_view name) { return Popup().Object().Find(name)->WorldPosition(); };
  // The first swipe turns 11 to 15 on, the second turns 14 and 15 off and 16 on, and the tap turns
  // 12 off. That leaves 11, 13 and 16.
  Drag("cell-11", centerOf("cell-15") - centerOf("cell-11"));
  Drag("cell-14", centerOf("cell-16") - centerOf("cell-14"));
  Tap("cell-12");

  std::vector<int> picks;
  for (int number = 1; number <= protocol::kHighestNumber; ++number) {
    if (Find<EditTicketsOverlay>().IsPick(number)) picks.push_back(number);
  }
  EXPECT_THAT(picks, ElementsAre(11, 13, 16));
}

}  // namespace
