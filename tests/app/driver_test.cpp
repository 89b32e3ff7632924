/*
 * Sends the driver its text commands and checks the JSON answers against a small scene built here.
 * The buttons note their taps in a list and a witness component notes focus changes and the back
 * key, so a test can compare what the driver reports with what the scene received. The clock
 * starts at 12:00 and moves on with the commands, which makes the times exact.
 */
#include "driver/commands.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/frame_clock.h"
#include "platform/input.h"
#include "platform/scroll_area.h"
#include "platform/text.h"
#include "platform/text_input.h"
#include "support/game_test.h"

namespace {

using nlohmann::json;

/// Writes down what reaches it besides the pointer.
class Witness : public Component {
 public:
  std::vector<std::string> events;

 private:
  void OnUpdate() override {
    if (Input::BackHeld()) events.push_back("back");
  }
  void OnFocus(bool hasFocus) override {
    // The time in the event shows whether the clock had already moved when the focus changed.
    events.push_back((hasFocus ? "focus " : "blur ") + DateTime::UtcNow().ToString("HH:mm"));
  }
};

class DriverTest : public GameTest {
 protected:
  void StartOnTestScene() {
    options.scene = "Test";
    Boot();
    // The scene is registered between Boot and Start, because Start opens the scene named in the
    // options.
    SceneManager::Register("Test", [this](SceneObject& root) { Build(root); });
    Start();
  }

  // Parsing throws on anything but JSON, so refusals have to be well formed too.
  json Run(const std::string& line) { return json::parse(RunCommand(GetDriver(), line)); }

  std::vector<std::string> taps;

 private:
  Button& AddButton(SceneObject& parent, const std::string& name, float x, const std::string& tag) {
    auto& button = parent.AddChild(name, At::Center({x, 0}, {100, 100})).Add<Button>();
    button.onClick.AddListener([this, tag] { taps.push_back(tag); });
    return button;
  }

  void Build(SceneObject& root) {
    SceneObject& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<Witness>();
    canvas.AddChild("title", At::Top({}, {400, 80})).Add<Text>(TextStyle{}, "<b>Big</b> win");
    canvas.AddChild("away", At::Top({0, 500}, {400, 80})).Add<Text>(TextStyle{}, "Off the screen");

    AddButton(canvas, "close", -800, "free close");
    AddButton(canvas, "close", -600, "covered close");
    AddButton(canvas, "covered", -400, "covered");
    AddButton(canvas, "disabled", -200, "disabled").SetInteractable(false);
    AddButton(canvas, "hidden", 0, "hidden").Object().SetActive(false);
    // The lid spans x from -660 to -340. That covers the second "close" (-650 to -550) and
    // "covered" (-450 to -350), and leaves the first "close" (-850 to -750) free.
    canvas.AddChild("lid", At::Center({-500, 0}, {320, 120})).blocksTaps = true;

    SceneObject& field = canvas.AddChild("field", At::Bottom({}, {400, 80}));
    field.Add<TextInput>().label = &field.Add<Text>(TextStyle{});

    auto& list = canvas.AddChild("list", At::Right({}, {400, 400})).Add<ScrollArea>();
    // Content of 4000 in a window of 400 leaves 3600 to scroll.
    list.content = &list.Object().AddChild("content", At::Size(400, 4000));
    list.vertical = true;
  }
};

TEST_F(DriverTest, TapsOnlyWhatAFingerWouldReach) {
  StartOnTestScene();
  // The markup is gone from the title, the text off the screen is left out, and "close" stands for
  // the free button alone. The text field counts as a button because it can be tapped.
  EXPECT_EQ(Run("screen"), json::parse(R"({"ok": true, "faults": 0, "scene": "Test", "texts": ["Big win"],
                                          "buttons": ["close", "field"]})"));
  EXPECT_EQ(Run("tap close")["ok"], true);
  for (const auto& [name, why] : std::map<std::string, std::string>{{"covered", "is covered"},
                                                                    {"disabled", "is disabled"},
                                                                    {"hidden", "is hidden"},
                                                                    {"nothing", "does not exist"}}) {
    const json answer = Run("tap " + name);
    EXPECT_EQ(answer["ok"], false);
    EXPECT_THAT(answer.value("error", ""), testing::HasSubstr(why));
  }
  // The refused taps must leave no trace, and of the two buttons named "close" the free one is
  // chosen.
  EXPECT_THAT(taps, testing::ElementsAre("free close"));
}

TEST_F(DriverTest, DragsTypesAndGoesBack) {
  StartOnTestScene();
  Run("drag list 0 100");
  EXPECT_GT(Find<ScrollArea>().content->AnchoredPosition().y, 100);

  // No field has the focus yet, so there is nowhere to type.
  EXPECT_EQ(Run("type too early")["ok"], false);
  Run("tap field");
  Run("type Zoë the  Great");
  // The double space and the accented letter survive, so the text is not split into words like
  // other arguments.
  EXPECT_EQ(Find<TextInput>().GetText(), "Zoë the  Great");
  EXPECT_EQ(Keyboard::Current(), nullptr);

  Run("back");
  EXPECT_THAT(Find<Witness>().events, testing::ElementsAre("focus 12:00", "back"));
}

TEST_F(DriverTest, TimePassesWhileWaitingAndWhileAway) {
  StartOnTestScene();
  const std::int64_t frames = FrameClock::FrameCount();
  Run("wait 60.5");
  // 60.5 seconds at 60 frames a second make 3630 frames.
  EXPECT_EQ(FrameClock::FrameCount() - frames, 3630);

  Run("away 3600");
  // The wait ends half a second past 12:01, where the focus is lost. The 3600 seconds away pass
  // before it returns, hence 13:01.
  EXPECT_THAT(Find<Witness>().events, testing::ElementsAre("focus 12:00", "blur 12:01", "focus 13:01"));
  EXPECT_EQ(DateTime::UtcNow().ToString("HH:mm"), "13:01");
}

TEST_F(DriverTest, RefusesMalformedCommandsAndGoesOn) {
  StartOnTestScene();
  // The byte \xff is not valid UTF-8, yet the answer to it must still be valid JSON.
  for (const char* line : {"dance", "wait", "wait soon", "wait -1", "hold close", "drag list 1", "tap \xff",
                           "shot /no/such/folder/a.png", "shot a.jpg", "shot"}) {
    EXPECT_EQ(Run(line)["ok"], false) << line;
  }
  EXPECT_EQ(Run("hold close 0.5")["ok"], true);
  // Exactly one tap: the "hold close" without a duration pressed nothing.
  EXPECT_THAT(taps, testing::SizeIs(1));
}

TEST_F(DriverTest, ACrashKeepsWholeFramesOnly) {
  EarlierSession(
      [this] {
        Boot();
        Settings::SetInt("committed", 1);
        Wait(120.5);
        // No frame follows this write before the crash, so it is lost, while the earlier one had
        // 120.5 seconds of frames to be saved in.
        Settings::SetInt("pending", 1);
      },
      Ending::Crash);
  Boot();
  EXPECT_TRUE(Settings::HasKey("committed"));
  EXPECT_FALSE(Settings::HasKey("pending"));
  // The clock resumes at 12:00 plus 120.5 seconds, so the time also outlives the crash.
  EXPECT_EQ(DateTime::UtcNow().ToString("HH:mm"), "12:02");
}

}  // namespace
