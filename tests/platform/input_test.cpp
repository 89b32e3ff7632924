/*
 * Feeds raw pointer, text and key events into the input system and checks who receives them:
 * overlapping buttons, neighbouring cells, a scroll area or a text field. Every event gets a frame
 * of its own, so that it is handled before the next one arrives. Buttons and cells write their
 * names to the log, and the order of the entries is the result. One unit of the canvas is a pixel,
 * so the points can be read directly as positions.
 */
#include "platform/input.h"

#include "platform/button.h"
#include "platform/engine_fixture.h"
#include "platform/scroll_area.h"
#include "platform/text.h"
#include "platform/text_input.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = InputEvent::Kind;

namespace {

class InputTest : public EngineTest {
 protected:
  void Send(InputEvent event) {
    Input::Push(std::move(event));
    RunFrames();
  }
  void Swipe(const std::vector<Vec2>& path) {
    Send({Kind::PointerDown, path.front()});
    // The moves include the first point, so a path of a single point is a plain tap.
    for (const Vec2 point : path) Send({Kind::PointerMove, point});
    Send({Kind::PointerUp, path.back()});
  }
  Button& AddButton(SceneObject& parent, const std::string& name, Vec2 corner) {
    auto& button = parent.AddChild(name, At::BottomLeft(corner, {100, 100})).Add<Button>();
    button.onClick.AddListener([this, name] { log.push_back(name); });
    return button;
  }
};

TEST_F(InputTest, WhatIsOnTopTakesTheTap) {
  AddButton(canvas, "below", {0, 0});
  Button& above = AddButton(canvas, "above", {50, 0});
  SceneObject& mask = canvas.AddChild("mask", At::BottomLeft({}, {10, 10}));
  mask.clipsChildren = true;
  AddButton(mask, "clipped", {0, 0});
  // The first point lies inside the 10 by 10 mask and hits the clipped button. The second is
  // within that button's size but outside the mask, so the tap falls through to "below". The third
  // lies on both other buttons, and the later one wins.
  for (const Vec2 point : {Vec2{5, 5}, Vec2{25, 50}, Vec2{75, 50}}) Swipe({point});
  EXPECT_THAT(log, ElementsAre("clipped", "below", "above"));

  log.clear();
  Swipe({{75, 50}, {25, 50}});  // lifted elsewhere
  // A button that is switched off still covers what is under it: the tap at 75 must not reach
  // "below".
  above.SetInteractable(false);
  Swipe({{75, 50}});
  SceneManager::Persistent().AddChild("Cover").Add<Canvas>(1).Object().blocksTaps = true;
  Swipe({{25, 50}});
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(InputTest, ASwipeBeginsOnOneCellAndEntersTheNext) {
  for (const float x : {0.0f, 100.0f}) {
    auto& cell = canvas.AddChild("cell", At::BottomLeft({x, 0}, {100, 100})).Add<PointerTrigger>();
    const auto note = [&](Event<PointerEvent>& event, const std::string& what) {
      event.AddListener([this, text = what + (x == 0 ? " a" : " b")] { log.push_back(text); });
    };
    note(cell.onTap, "tap");
    note(cell.onBeginDrag, "begin");
    note(cell.onEndDrag, "end");
    note(cell.onEnter, "enter");
    note(cell.onLeave, "leave");
  }
  // Four pixels make a drag and three are still a tap. The drag belongs to the cell it began on,
  // which hears of its end even though the pointer is lifted over the other. The cell first
  // touched gets no enter event, only a leave.
  Swipe({{98, 50}, {102, 50}});
  Swipe({{50, 50}, {53, 50}});
  EXPECT_THAT(log, ElementsAre("begin a", "leave a", "enter b", "end a", "leave b", "tap a", "leave a"));
}

TEST_F(InputTest, AScrollAreaTakesADragFromItsButtonsCoastsAndSpringsBack) {
  auto& area = canvas.AddChild("area", At::BottomLeft({}, {400, 100})).Add<ScrollArea>();
  area.horizontal = true;
  area.content = &area.Object().AddChild("content", At::LeftEdge(1000).WithPivot({0, 0.5f}));
  AddButton(*area.content, "entry", {200, 0});

  // The swipe begins on the button, but becomes a drag and so does not click it. The finger moves
  // 60 pixels; getting past 100 takes the coasting afterwards.
  Swipe({{290, 50}, {260, 50}, {230, 50}});
  EXPECT_THAT(log, IsEmpty());
  RunFrames(10);
  EXPECT_LT(area.content->AnchoredPosition().x, -100);

  // Content of 1000 in an area of 400 can scroll by 600, so position 1 is x = -600. Dragging
  // further pulls it beyond the end, and two seconds later it must be back exactly there.
  area.SetNormalizedPosition(Axis::X, 1);
  Swipe({{390, 50}, {10, 50}});
  EXPECT_LT(area.content->AnchoredPosition().x, -600);
  RunFrames(120);
  EXPECT_FLOAT_EQ(area.content->AnchoredPosition().x, -600);
}

TEST_F(InputTest, AFieldFiltersAndLimitsWhatIsTypedAndBackOnlyCancels) {
  SceneObject& field = canvas.AddChild("field", At::BottomLeft({}, {100, 100}));
  TextInput* input = nullptr;
  // Building the field inside a template keeps it from waking before its label, limit and filter
  // are set.
  field.Instantiate([&](SceneObject& parent) -> SceneObject& {
    input = &parent.AddChild("input", At::Fill()).Add<TextInput>();
    input->label = &input->Object().Add<Text>(TextStyle{});
    input->characterLimit = 5;
    input->filter = [](const std::string&, char32_t typed) { return typed == '%' ? U'\0' : typed; };
    return input->Object();
  });

  Swipe({{50, 50}});
  // The filter drops the percent sign, so the five characters allowed are "<b>é€". The limit
  // counts characters, not bytes. Backspace then takes the euro sign, and the label shows the tag
  // as plain text.
  Send({.kind = Kind::Text, .text = "<b>%é€xyz"});
  Send({Kind::Backspace});
  Send({Kind::Enter});
  EXPECT_EQ(input->GetText(), "<b>é");
  EXPECT_EQ(RichText::Plain(input->label->GetText()), "<b>é");

  Swipe({{50, 50}});
  Send({Kind::Backspace});
  // While a field is being edited, Back restores the text from before the edit and goes no
  // further. Only the next Back reaches the game, and it counts as held for a single frame.
  Send({Kind::Back});
  EXPECT_FALSE(Input::BackHeld());
  EXPECT_EQ(input->GetText(), "<b>é");
  Send({Kind::Back});
  EXPECT_TRUE(Input::BackHeld());
  RunFrames();
  EXPECT_FALSE(Input::BackHeld());
}

}  // namespace
