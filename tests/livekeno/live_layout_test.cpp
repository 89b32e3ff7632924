#include "livekeno/chat/photon_chat_gui.h"
#include "livekeno/tickets_test.h"
#include "livekeno/winning_numbers_break_screen.h"
#include "platform/screen.h"

namespace {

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
};

TEST_P(LiveLayout, TheOpenedChatCoversTheBreakScreenWhole) {
  ASSERT_TRUE(BreakScreen().Object().ActiveInHierarchy());
  Tap("chat");
  Wait(1);
  const Rect window = PhotonChatGUI::instance->openedChat->WorldBounds();
  EXPECT_TRUE(Within(BreakScreen().Object().WorldBounds(), window));
  EXPECT_TRUE(Within(window, ScreenRect()));
}

INSTANTIATE_TEST_SUITE_P(, LiveLayout,
                         testing::Values(PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{2400, 1080}),
                         [](const auto& size) {
                           return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

}  // namespace
