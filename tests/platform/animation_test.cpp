/*
 * Checks everything that runs over time: easing curves, tweens, animator states and sounds. Frames
 * of chosen lengths stand in for real time, so each expected value can be worked out by hand.
 * Callbacks write to the fixture's log, whose content shows which ones ran and in what order.
 * Faults that a test provokes are announced in expectedFaults, which the fixture compares at the
 * end.
 */
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/engine_fixture.h"
#include "platform/services.h"
#include "platform/tween.h"

using testing::ElementsAre;

namespace {

using AnimationTest = EngineTest;

TEST(EaseTest, NamesLeadToTheStandardCurves) {
  // The in-out curves are sampled away from the middle, where their symmetry would give 0.5 for
  // each of them. The Back and Elastic values outside 0 to 1 are intended, since those curves
  // overshoot.
  const std::vector<std::tuple<std::string, float, float>> cases{{"easeInQuad", 0.5f, 0.25f},
                                                                 {"easeOutCubic", 0.5f, 0.875f},
                                                                 {"easeInOutQuint", 0.75f, 0.984375f},
                                                                 {"easeOutSine", 0.5f, 0.70711f},
                                                                 {"easeInExpo", 0.5f, 0.03125f},
                                                                 {"easeInOutCirc", 0.25f, 0.06699f},
                                                                 {"easeOutBack", 0.5f, 1.0877f},
                                                                 {"easeOutBounce", 0.5f, 0.765625f},
                                                                 {"easeOutElastic", 0.5f, 1.015625f},
                                                                 {"easeInOutBack", 0.25f, -0.09968f},
                                                                 {"linear", 0.3f, 0.3f}};
  for (const auto& [name, t, expected] : cases)
    EXPECT_NEAR(Evaluate(EaseFromName(name).value(), t), expected, 1e-4) << name;
  EXPECT_FALSE(EaseFromName("easeSideways"));
}

TEST_F(AnimationTest, ALaterTweenTakesOverFromWhereTheObjectIs) {
  SceneObject& object = canvas.AddChild("object", At::Center({0, 7}, {}));
  const auto move = [&](float x, float delay, std::string name) {
    Tweens::Start(
        object, {.property = Tween::Property::AnchoredPosition,
                 .x = x,
                 .timing = {.time = 1, .delay = delay, .onComplete = [this, name] { log.push_back(name); }}});
  };
  // After 0.5 seconds the first tween has reached 50 and the second takes over from there. At one
  // second it is halfway back to 0, hence the 25. The first never completes, so its callback stays
  // silent, and y keeps its 7 because neither tween names it.
  move(100, 0, "first");
  move(0, 0.5f, "second");
  RunFrames(4, 0.25);
  EXPECT_EQ(object.AnchoredPosition(), (Vec2{25, 7}));
  RunFrames(4, 0.25);
  EXPECT_EQ(object.AnchoredPosition(), (Vec2{0, 7}));
  EXPECT_THAT(log, ElementsAre("second"));
}

TEST_F(AnimationTest, EventsFireOncePerPassButNotOnAJumpToTheEnd) {
  SceneObject& object = canvas.AddChild("object");
  auto& animator = object.Add<Animator>();
  animator.AddState("In", 1).Fade(object, {{0, 0}, {1, 0.8f, Ease::Linear}}).At(1, [&] {
    log.emplace_back("in");
  });
  animator.AddState("Idle", 1).Loop().At(0, [&] { log.emplace_back("idle"); });

  // The second argument is the position in the state, where 1 is the end. The pose applies at
  // once, without a frame, but the event at the end is not fired, neither now nor in the frames
  // that follow.
  animator.Play("In", 1);
  EXPECT_FLOAT_EQ(object.opacity, 0.8f);
  RunFrames(8, 0.25);
  animator.Play("In", 0.5f);
  EXPECT_FLOAT_EQ(object.opacity, 0.4f);
  RunFrames(8, 0.25);
  // Starting at 1.5 and running for 2.1 seconds ends at 3.6. The loop passes its beginning at 2
  // and at 3, so the event fires twice.
  animator.Play("Idle", 1.5f);
  RunFrames(7, 0.3);
  EXPECT_THAT(log, ElementsAre("in", "idle", "idle"));

  // An unknown state is logged as a fault and does not throw.
  animator.Play("Missing");
  expectedFaults = 1;
}

TEST_F(AnimationTest, AClipEndsOnTimeWithNoDeviceAndOnlyThenReports) {
  const double length = Audio::FindItem("bonus_start")->seconds;
  // The last argument is a delay in seconds, so this sound ends half a second after its own
  // length.
  const Ref<Sound> played = Audio::Play("bonus_start", 1, 0.5f);
  const Ref<Sound> stopped = Audio::Play("egg");
  played->onCompleted.AddListener([&] { log.emplace_back("played"); });
  stopped->onCompleted.AddListener([&] { log.emplace_back("stopped"); });
  Audio::Play("win_loop");
  Audio::Stop("egg");

  // The frame stops 0.01 seconds before the end, and the next one passes it by the same amount.
  // Only the sound that ran out reports completion; the one stopped by name just empties its
  // reference.
  RunFrames(1, length + 0.49);
  EXPECT_TRUE(played);
  RunFrames(1, 0.02);
  EXPECT_FALSE(played || stopped);
  EXPECT_THAT(log, ElementsAre("played"));
  RunFrames(1, 100);
  EXPECT_TRUE(Audio::IsPlaying("win_loop"));

  EXPECT_FALSE(Audio::Play("missing"));
  expectedFaults = 1;
}

TEST_F(AnimationTest, AClipThatRanOutWhileTheAppWasAwayIsNotResumed) {
  struct Output : AudioOutput {
    void Start(int, const SoundItem&, float) override {}
    void SetVolume(int, float) override {}
    void Stop(int) override { ++stops; }
    void SetPaused(bool) override {}
    int stops = 0;
  };
  // The output plays nothing and only counts the stops, so the end of the clip has to come from
  // the engine's own clock.
  const Output& output = Services::Provide<AudioOutput>(std::make_unique<Output>());
  Audio::Play("bonus_start")->onCompleted.AddListener([&] { log.emplace_back("played"); });

  engine.SetAway(true);
  engine.SetAway(false);
  // One long frame carries the clip past its end. It must be stopped on the device once and
  // reported once, although the app has been away in between.
  RunFrames(1, 60);

  EXPECT_EQ(output.stops, 1);
  EXPECT_THAT(log, ElementsAre("played"));
}

}  // namespace
