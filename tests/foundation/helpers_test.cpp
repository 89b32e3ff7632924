/*
 * Exercises the small building blocks that scenes rely on: one-shot event listeners, shuffles,
 * interpolations and tweens, popups, singletons, screen adapters and scrolling. The first tests
 * need no running game and use plain events and random numbers. The others boot it and advance
 * frames, because their subjects work through routines, scene loading or the layout. Several set
 * the frame rate or time scale, so that the expected values can be worked out by hand.
 */
#include "foundation/aspect_ratio_adapters.h"
#include "foundation/foundation_test.h"
#include "foundation/lerp_helper.h"
#include "foundation/list_extension.h"
#include "foundation/qb_tween.h"
#include "foundation/routine_helper.h"
#include "foundation/scroll_view_extension.h"
#include "foundation/shuffle_extension.h"
#include "foundation/singleton.h"
#include "foundation/standard_popup.h"
#include "platform/frame_clock.h"
#include "platform/scroll_area.h"

namespace {

using EventExtension::AddSingleCallListener;
using testing::ElementsAre;
using testing::FloatEq;

using Helpers = FoundationTest;

TEST(OneShotListeners, RunOnceInOrderUnlessRemovedOrOrphaned) {
  struct Listener : Tracked {
    void Hear(int value) { heard += std::to_string(value); }
    std::string heard;
  } listener;
  Tracked orphan;
  EventInt event;
  AddSingleCallListener(event, &listener, &Listener::Hear);
  // Calls the event from within itself. The first listener has already heard 1, and the inner call
  // passes 2 to the third, so the outer call must not run that one again: "12", not "121".
  AddSingleCallListener(event, [&] { event.Invoke(2); });
  AddSingleCallListener(event, &listener, &Listener::Hear);
  AddSingleCallListener(event, &orphan, [] { ADD_FAILURE(); });
  event.RemoveListener(AddSingleCallListener(event, [] { ADD_FAILURE(); }));
  // The owner expires before the event is raised, so its listener must be skipped and also leave
  // the list.
  orphan.Expire();

  event.Invoke(1);
  event.Invoke(3);
  EXPECT_EQ(listener.heard, "12");
  EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(Shuffles, ASeedGivesTheSameOrderEverywhere) {
  EXPECT_EQ(SeededRandom(0).Sample(), 1'559'595'546);
  std::vector<double> slices{1, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10, 20, 30, 40, 50, 75};
  ShuffleExtension::Shuffle(slices, 1);
  // The exact order is fixed, because a seed has to give the same result on each platform. A
  // different generator or a different way of walking the list would change it.
  EXPECT_THAT(slices, ElementsAre(2, 50, 4, 30, 40, 8, 1, 20, 75, 3, 6, 10, 5, 1.5, 2.5));
}

TEST(Shuffles, WithoutASeedEveryOrderComesUp) {
  // The fixed seed makes the run repeatable. Three elements have six orders, and 200 draws are
  // ample to meet each of them.
  Random::Seed(1);
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 200; ++i) orders.insert(ListExtension::Shuffle(std::vector{1, 2, 3}));
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(Helpers, InterpolationEndsExactlyAndWaitsWhileTimeStandsStill) {
  // Each frame lasts 0.1 seconds, so an interpolation of 0.25 seconds moves by 0.4 a frame.
  FrameClock::targetFrameRate = 10;
  std::vector<float> up, down, instant;
  const auto into = [](std::vector<float>& values) { return [&values](float t) { values.push_back(t); }; };
  RoutineHelper::StartGlobalRoutine(LerpHelper::Interpolate(0.25f, into(up), [&] { up.push_back(-1); }));
  RoutineHelper::StartGlobalRoutine(LerpHelper::InterpolateToZero(0.2f, Ease::InQuad, into(down)));
  RoutineHelper::StartGlobalRoutine(LerpHelper::Interpolate(0, into(instant)));
  // The frame at time scale 0 repeats the first value instead of advancing.
  FrameClock::timeScale = 0;
  RunFrames();
  FrameClock::timeScale = 1;
  RunFrames(5);

  // After 0.8 the next step would be 1.2 and is held at 1, and the completion callback follows as
  // -1. In the second list half the time leaves 0.5, squared to 0.25. A duration of zero still
  // delivers both ends.
  EXPECT_THAT(up, ElementsAre(0, 0, FloatEq(0.4f), FloatEq(0.8f), 1, -1));
  EXPECT_THAT(down, ElementsAre(1, 1, FloatEq(0.25f), 0));
  EXPECT_THAT(instant, ElementsAre(0, 1));
}

TEST_F(Helpers, TweensLeaveTheAxesThatAreNotGiven) {
  SceneObject& object = NewObject(At::Center({5, 7}, {}));
  // The y axis is marked as not given, so the object has to keep its 7 while x moves to 100.
  QBTween::MoveTo(object, {100, QBTween::NULL_, 0, 0.2f, 0, QBTween::EaseType_easeOutQuad, true, false});
  QBTween::RotateTo(object, {0, 0, 30, 0.2f});
  Wait(0.3);
  EXPECT_EQ(object.LocalPosition(), (Vec2{100, 7}));
  EXPECT_FLOAT_EQ(object.rotation, 30);
}

TEST_F(Helpers, APopupScalesInClosesOnceAndLeavesTheOpenList) {
  struct SlowPopup : StandardPopup {
    // Hide does not call the base class, so the popup stays open after the first press, as during
    // a closing animation. The second press must not start another one.
    void Hide() override { ++hides; }
    int hides = 0;
  };
  auto& slow = NewObject().Add<SlowPopup>();
  slow.OnCloseButtonPressed();
  slow.OnCloseButtonPressed();
  EXPECT_EQ(slow.hides, 1);
  // A popup destroyed while open has to leave the open list too, or the game would go on believing
  // that one is showing.
  slow.Object().Destroy();
  RunFrames();
  EXPECT_FALSE(StandardPopup::AnyPopupOpen());

  auto& popup = NewObject().Add<StandardPopup>();
  popup.contentHolder = &popup.Object().AddChild("Sheet");
  int closings = 0;
  StandardPopup::OnClosed.AddListener(this, [&] { ++closings; });
  // Shown twice, because closing must reset the popup so that it scales in from 1.2 again.
  for (int showing = 0; showing < 2; ++showing) {
    popup.InternalShow();
    EXPECT_TRUE(StandardPopup::AnyPopupOpen());
    EXPECT_EQ(popup.contentHolder->scale.x, 1.2f);
    Wait(0.3);
    EXPECT_EQ(popup.contentHolder->scale.x, 1);
    popup.OnCloseButtonPressed();
  }
  popup.InternalShow();
  StandardPopup::OnCloseAllStandardPopups.Invoke();
  // The second call finds nothing open and must not report a closing: two by button and one by the
  // first call make three.
  StandardPopup::OnCloseAllStandardPopups.Invoke();
  EXPECT_EQ(closings, 3);
  EXPECT_FALSE(StandardPopup::AnyPopupOpen());
}

TEST_F(Helpers, TheFirstSingletonOutlivesItsSceneAndLaterOnesGo) {
  SceneManager::Register("Room",
                         [](SceneObject& root) { root.AddChild("Audio").Add<AudioPlayerSingleton>(); });
  SceneManager::LoadScene("Room");
  RunFrames();
  const Ref<AudioPlayerSingleton> first = AudioPlayerSingleton::instance;
  SceneManager::LoadScene("Room");
  RunFrames();
  // The reference turns false when its object is destroyed, so this shows that the first player
  // survived both loads.
  EXPECT_TRUE(first && first == AudioPlayerSingleton::instance);
  // The second load built another "Audio" in the new scene, which has to remove itself because an
  // instance exists.
  EXPECT_EQ(SceneManager::ActiveScene()->Find("Audio"), nullptr);
}

TEST_F(Helpers, AdaptersActOnTheirOwnScreenShapeOnly) {
  const struct {
    int width, height;
    // The low adapter adds its 10 to the 5 that are there, while the high one replaces the
    // position with 70. At 1920 by 1080 neither acts, and at 1400 by 800, a ratio of 1.75, the low
    // one already does.
    float x;
  } screens[] = {{1920, 1080, 5}, {1400, 800, 15}, {1536, 2048, 15}, {2160, 1080, 70}};
  for (const auto& [width, height, x] : screens) {
    Screen::Resize(width, height);
    const SceneObject& object = NewObject().Instantiate([](SceneObject& parent) -> SceneObject& {
      SceneObject& child = parent.AddChild("Adapted", At::Center({5, 0}, {}));
      child.Add<LowAspectRatioPosition>().posX = 10;
      child.Add<HighAspectRatioPosition>().posX = 70;
      return child;
    });
    EXPECT_EQ(object.AnchoredPosition().x, x) << width << "x" << height;
  }
}

TEST_F(Helpers, ScrollsAnElementIntoPlace) {
  auto& area = NewObject(At::Size(100, 100)).Add<ScrollArea>();
  area.content = &area.Object().AddChild("Content", At::Size(1000, 1000));
  area.content->AddChild("Other");
  const SceneObject& element = area.content->AddChild("Element", At::Center({200, -300}, {20, 20}));
  ScrollViewExtension::ScrollElementToCenterHorizontally(area, element, false);
  ScrollViewExtension::ScrollElementToTopOfView(area, element);
  // The view reaches from -50 to 50, so an element 20 high that touches the top has its centre at
  // 50 - 10 = 40. The horizontal centring done first must survive the vertical scroll.
  EXPECT_LT(Distance(ScrollViewExtension::TransformBoundsTo(element, area.Object()).Center(), {0, 40}),
            0.01f);
  // "Other" was added first and has index 0.
  EXPECT_EQ(ScrollViewExtension::GetElementIndexClosestToHorizontalCenter(area), 1);
}

}  // namespace
