/*
 * Checks the arithmetic by which the ticket row sets its own width and places its tickets. The
 * number of active tickets decides how many are placed, but the places go to the first children,
 * whether active or not.
 */
#include "foundation/foundation_test.h"
#include "foundation/layout_rect_extensions.h"
#include "livekeno/flexible_horizontal_layout_group.h"

namespace {

using LiveBoard = FoundationTest;

TEST_F(LiveBoard, TheRackRowFitsItsActiveTicketsAndPlacesAsManyFromTheFirst) {
  auto& row = NewObject().Add<FlexibleHorizontalLayoutGroup>();
  row.left = row.right = 10;
  row.spacing = 20;
  row.ticketWidth = 300;
  std::vector<SceneObject*> tickets;
  for (int i = 0; i < 4; ++i) {
    tickets.push_back(&row.Object().AddChild("Ticket"));
    tickets.back()->rotation = 5;
  }
  tickets[1]->SetActive(false);  // still placed: the rack keeps its inactive tickets after its active ones

  row.AlignHorizontal(false);
  // 10 + 10 for the margins, 3 * 300 for the tickets and 2 * 20 between them. The first centre
  // lies at 10 + 150.
  EXPECT_EQ(LayoutRectExtensions::GetWidth(row.Object()), 960);
  EXPECT_EQ(row.GetContentHolderXStartPos(), 160);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tickets[i]->AnchoredPosition(), Vec2(160 + 320 * i, -194.5f)) << i;
    EXPECT_EQ(tickets[i]->rotation, 0) << i;
  }
  // The fourth ticket is active but beyond the count of three, so it keeps its rotation.
  EXPECT_EQ(tickets[3]->rotation, 5);

  for (SceneObject* ticket : tickets) ticket->SetActive(false);
  row.AlignHorizontal(true);
  EXPECT_EQ(LayoutRectExtensions::GetWidth(row.Object()), 0);  // left + right - spacing
}

}  // namespace
