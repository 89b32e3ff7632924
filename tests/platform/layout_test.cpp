/*
 * Checks the geometry of the interface: how the canvas scales with the screen, how positions pass
 * through parents, and how columns and grids place their children. Layouts settle during a frame
 * or on an explicit rebuild, so sizes are read only after one of these.
 */
#include "platform/layout.h"

#include "platform/engine_fixture.h"
#include "platform/text.h"

namespace {

using LayoutTest = EngineTest;

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01);
  EXPECT_NEAR(actual.y, expected.y, 0.01);
}

TEST_F(LayoutTest, TheCanvasKeepsItsReferenceSizeInViewUnlessToldWhatToMatch) {
  SceneObject& corner = canvas.AddChild("corner", At::TopRight({-20, -10}, {100, 40}));
  // The smaller of the two scales wins: 960/1920 is 0.5 and 720/1080 is 0.67, so the canvas
  // becomes 1920 by 1440 units. Matching the width alone, as below, gives 1200/1920 = 0.625 and a
  // height of 540/0.625 = 864.
  Screen::Resize(960, 720);
  ExpectNear(canvas.Size(), {1920, 1440});
  ExpectNear(corner.WorldBounds().max, {950, 715});
  Screen::Resize(1200, 540);
  ExpectNear(canvas.Size(), {2400, 1080});
  canvas.Get<Canvas>()->SetMatchWidthOrHeight(0);
  ExpectNear(canvas.Size(), {1920, 864});
}

TEST_F(LayoutTest, WorldPositionsPassThroughTurnedAndScaledParents) {
  SceneObject& parent = canvas.AddChild("parent", At::BottomLeft({100, 100}, {200, 200}));
  parent.rotation = 90;
  parent.SetScale(2);
  SceneObject& child = parent.AddChild("child", At::Right({}, {}));
  // The parent's centre is at (200, 200). The child sits 100 to its right, which the scale doubles
  // to 200 and the quarter turn points upwards.
  ExpectNear(child.WorldPosition(), {200, 400});
  child.SetWorldPosition({180, 200});
  ExpectNear(child.LocalPosition(), {0, 10});
}

TEST_F(LayoutTest, AColumnGrowsWithItsWrappedTextsAndSkipsInactiveChildren) {
  SceneObject& column = canvas.AddChild("column", At::TopLeft({}, {120, 0}).WithPivot({0, 1}));
  auto& layout = column.Add<LinearLayout>(Axis::Y, 5);
  layout.padding = Insets::All(10);
  layout.stretchesAcross = true;
  column.Add<SizeFitter>(Axis::Y);
  Text& text = column.AddChild("text").Add<Text>(TextStyle{.size = 20}, "ten letter").Wrap();
  text.Object().Add<SizeFitter>(Axis::Y);
  column.AddChild("hidden", At::Size(0, 500)).SetActive(false);
  SceneObject& last = column.AddChild("last", At::Size(0, 30));

  LayoutRule::RebuildNow(column);
  // The height is 10 + 20 + 5 + 30 + 10 = 75 with one line of text. Three lines add 40 more. The
  // inactive child adds neither its 500 nor a gap.
  ExpectNear(column.Size(), {120, 75});
  RunFrames();
  text.SetText("three times as many letters...");
  RunFrames();
  ExpectNear(column.Size(), {120, 115});
  ExpectNear(last.WorldBounds().min, {10, 1080 - 105});
}

TEST_F(LayoutTest, AGridFillsRowByRowAndIsCentred) {
  SceneObject& grid = canvas.AddChild("grid", At::Size(1000, 1000));
  grid.Add<GridLayout>(3, Vec2{100, 50}, Vec2{10, 20});
  for (int i = 0; i < 5; ++i) grid.AddChild("cell");
  RunFrames();
  // Three columns and two rows measure 320 by 120, so the first cell's centre is at -160 + 50 and
  // 60 - 25. The incomplete last row keeps to the columns and is not centred by itself.
  ExpectNear(grid.Children()[0]->LocalPosition(), {-110, 35});
  ExpectNear(grid.Children()[4]->LocalPosition(), {0, -35});
}

}  // namespace
