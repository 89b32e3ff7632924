#include "livekeno/chat/photon_chat_gui.h"
#include "livekeno/flexible_horizontal_layout_group.h"
#include "livekeno/live_keno_ticket.h"
#include "livekeno/tickets_test.h"
#include "livekeno/winning_numbers_break_screen.h"
#include "platform/canvas.h"
#include "platform/painter.h"
#include "platform/screen.h"
#include "platform/scroll_area.h"
#include "platform/text.h"

namespace {

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }
/// To within a pixel's rounding.
bool Within(const Rect& inner, const Rect& outer) {
  constexpr float kSlack = 0.01f;
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

/// What stands where on the live screen, on screens of each shape.
class LiveLayout : public TicketsTest, public testing::WithParamInterface<PixelSize> {
 protected:
  void SetUp() override {
    options.size = GetParam();
    StartInLiveScene();
  }

  static Rect ScreenRect() { return {{}, Screen::Size()}; }
  static WinningNumbersBreakScreen& BreakScreen() { return Find<WinningNumbersBreakScreen>(); }
  /// Where the object comes in the painting of the screen, from the back.
  static int PaintingIndex(const SceneObject& wanted) {
    int index = 0;
    int found = -1;
    Canvas::VisitAll([&](const SceneObject& object, const Placement&) {
      if (&object == &wanted) found = index;
      ++index;
      return true;
    });
    return found;
  }
};

TEST_P(LiveLayout, TheOpenedChatCoversTheBreakScreenWhole) {
  ASSERT_TRUE(BreakScreen().Object().ActiveInHierarchy());
  Tap("chat");
  Wait(1);
  const Rect window = PhotonChatGUI::instance->openedChat->WorldBounds();
  EXPECT_TRUE(Within(BreakScreen().Object().WorldBounds(), window));
  EXPECT_TRUE(Within(window, ScreenRect()));
}

// Five tickets with margins of 20: the first is scrolled to 1060 and the last to -1060, which puts each
// beside the middle by its margin.
TEST_P(LiveLayout, TheStripStandsWhereItsScrollArithmeticPutsIt) {
  Buy(std::vector(5, Ticket(2, 0)));
  Wait(1);
  FlexibleHorizontalLayoutGroup& row = *Rack().flexibleHorizontalLayoutGroup;
  row.left = row.right = 20;
  row.AlignHorizontal(false);
  const Rect strip = Rack().scrollRect->Object().WorldBounds();
  const float pixelsPerUnit = strip.Size().x / Rack().scrollRect->Object().Size().x;
  for (const auto& [slot, x, offset] : {std::tuple{0, 1060.0f, -20.0f}, std::tuple{4, -1060.0f, 20.0f}}) {
    Rack().SetPositionFromIndex(slot);
    Rack().JumpToTargetX();
    RunFrames(1);
    EXPECT_EQ(Rack().content->LocalPosition().x, x);
    EXPECT_NEAR(Rack().fullViewTickets[slot]->Object().WorldPosition().x,
                strip.Center().x + offset * pixelsPerUnit, 0.5f);
  }
}

// Five tickets, as in the example of the rack's scroll arithmetic, with one that wins: the first, and then
// the last, which leaves the others under the break screen.
TEST_P(LiveLayout, AResultShowsItsWinningTicketWholeWithTheWinningNumbersUncovered) {
  const auto expectResult = [&](int winningSlot, Here here = Here::current()) {
    SCOPED_TRACE(testing::Message() << "from line " << here.line());
    std::vector<LiveKenoTicketData> tickets(5, Ticket(5, 0));
    tickets[winningSlot] = Ticket(2, 2);
    Buy(tickets);
    WaitForText("You won!", 240);
    WaitUntil([] { return BreakScreen().Object().ActiveInHierarchy(); });
    Wait(3);  // the tickets have been gone through

    const SceneObject& balls = *BreakScreen().numberHolder;
    const SceneObject& timer = *BreakScreen().nextDrawTimerText->Object().Parent();
    const LiveKenoTicket& winner = *Rack().fullViewTickets[winningSlot];
    ASSERT_TRUE(winner.IsWinningTicket());
    for (const SceneObject* part : {winner.transformHolder, winner.winningTextHolder}) {
      EXPECT_TRUE(Within(part->WorldBounds(), ScreenRect()));
      EXPECT_FALSE(Overlap(part->WorldBounds(), balls.WorldBounds()));
      EXPECT_FALSE(Overlap(part->WorldBounds(), timer.WorldBounds()));
    }
    const std::vector<std::string> reachable = Buttons();
    for (int slot = 0; slot < 5; ++slot) {
      const SceneObject& ticket = *Rack().fullViewTickets[slot]->transformHolder;
      for (const SceneObject* covered : {&balls, &timer}) {
        if (Overlap(ticket.WorldBounds(), covered->WorldBounds())) {
          EXPECT_LT(PaintingIndex(ticket), PaintingIndex(*covered)) << "ticket " << slot + 1;
        }
      }
      // Nor does a tap on the break screen go through to a ticket that it hides.
      if (BreakScreen().Object().WorldBounds().Contains(ticket.WorldBounds().Center())) {
        EXPECT_THAT(reachable, testing::Not(testing::Contains(ticket.name)));
      }
    }
    Claim();
  };
  expectResult(0);
  expectResult(4);
}

INSTANTIATE_TEST_SUITE_P(, LiveLayout,
                         testing::Values(PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{2400, 1080}),
                         [](const auto& size) {
                           return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

}  // namespace
