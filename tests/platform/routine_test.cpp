/*
 * Checks when routines resume, what ends them and how repeating calls keep time. The routines of
 * the fixture note the frame number at each step, so the log shows the exact frame of every
 * resumption. Frames last a sixtieth of a second, which makes half a second 30 frames.
 */
#include "platform/engine_fixture.h"
#include "platform/frame_clock.h"
#include "platform/scheduler.h"

using testing::ElementsAre;

namespace {

class RoutineTest : public EngineTest {
 public:
  void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(FrameClock::FrameCount())); }

  Routine Inner() {
    Note("inner");
    co_await Seconds{0.5f};
  }
  Routine Outer() {
    co_await NextFrame{};
    co_await Inner();
    Note("waited");
    co_await EndOfFrame{};
    Note("end");
    co_await EndOfFrame{};
    Note("end");
  }
  Routine StopsItself() {
    co_await NextFrame{};
    host.StopAllRoutines();
    Note("stopped");
  }
  Routine Fails() {
    co_await NextFrame{};
    throw std::runtime_error("on purpose");
  }
  // Goes on only if the inner routine finishes normally, so a missing "after" proves that stopping
  // or failing ends the waiting routine too.
  Routine After(Routine first) {
    co_await first;
    Note("after");
  }

  Component& host = canvas.AddChild("Host").Add<Component>();
};

TEST_F(RoutineTest, WaitsForFramesSecondsAndNestedRoutines) {
  // The routine runs at once up to its first wait. "inner" comes in frame 1, and 30 frames later
  // "waited" and the first "end" share frame 31. The second EndOfFrame waits for frame 32.
  const RoutineHandle handle = host.StartRoutine(Outer());
  RunFrames(31);
  EXPECT_TRUE(handle.IsRunning());
  RunFrames();
  EXPECT_THAT(log, ElementsAre("inner@1", "waited@31", "end@31", "end@32"));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, SecondsStandStillWithGameTime) {
  FrameClock::timeScale = 0;
  host.StartRoutine(After(Inner()));
  RunFrames(100);
  // At double speed half a second takes 15 frames, and none of the 100 frozen ones count, hence
  // 115.
  FrameClock::timeScale = 2;
  RunFrames(100);
  EXPECT_THAT(log, ElementsAre("inner@0", "after@115"));
}

TEST_F(RoutineTest, EndsWhenStoppedSwitchedOffOrFailing) {
  host.StartRoutine(After(Inner())).Stop();
  // A routine that stops itself still runs on to its next wait, so "stopped" is noted.
  host.StartRoutine(After(StopsItself()));
  RunFrames(60);
  host.StartRoutine(After(Fails()));
  RunFrames(60);
  host.StartRoutine(After(Inner()));
  // Switching the object off ends its routines for good; switching it on again does not resume
  // them.
  host.Object().SetActive(false);
  host.Object().SetActive(true);
  RunFrames(60);

  expectedFaults = 1;
  EXPECT_THAT(log, ElementsAre("inner@0", "stopped@1", "inner@120"));
  EXPECT_EQ(Scheduler::RunningCount(), 0u);
}

TEST_F(RoutineTest, ARepeatingCallKeepsItsBeatWhileSwitchedOff) {
  // The beat is counted from the moment of scheduling and not from the previous call, so the calls
  // come in frames 1, 60 and 120. Disabling the component does not silence them; cancelling does.
  host.ScheduleRepeatingCall(0, 1, [&] { Note("call"); });
  host.SetEnabled(false);
  RunFrames(130);
  host.CancelScheduledCalls();
  RunFrames(130);
  EXPECT_THAT(log, ElementsAre("call@1", "call@60", "call@120"));
}

}  // namespace
