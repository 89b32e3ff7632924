/*
 * Pins down when components are created, enabled, started, updated and destroyed, and how scenes
 * and events behave around that. A probe component writes each call it receives to the log under
 * its object's name, so a test compares whole sequences and also notices calls that should not
 * have come. Some probes act in the middle of an update, to show what a change during a frame does
 * to the rest of it. The event tests at the end need no engine.
 */
#include "platform/engine_fixture.h"
#include "platform/main_thread.h"

using testing::ElementsAre;

namespace {

// Shared by all probes of the file. Only enabled ones listen to it, so a ping shows who is enabled
// at that moment.
Event<int> onPing;

class Probe : public Component {
 public:
  explicit Probe(std::vector<std::string>& log) : log(log) {}

  // Runs inside OnUpdate, after the note, and lets a test destroy, disable or throw in the middle
  // of a frame.
  Action duringUpdate;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override {
    Note("enable");
    // Takes the place of a pair of add and remove calls: the subscription ends when the component
    // is disabled and is made anew here. The listener may leave out the event's argument.
    ListenWhileEnabled(onPing, &Probe::OnPing);
  }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    Note("update");
    if (duringUpdate) duringUpdate();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPing() const { Note("ping"); }
  void Note(const std::string& what) const { log.push_back(Object().name + " " + what); }

  std::vector<std::string>& log;
};

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, ATreeWakesInOrderOnceItIsWhole) {
  SceneObject& tree = canvas.Instantiate([&](SceneObject& parent) -> SceneObject& {
    SceneObject& a = parent.AddChild("a").Add<Probe>(log).Object();
    a.AddChild("hidden").Add<Probe>(log).Object().SetActive(false);
    // Finishing the inner template does not wake "b" early: nothing wakes until the outermost one
    // has returned, which is why "built" comes first in the log. "hidden" is already inactive by
    // then and is not even created.
    a.Instantiate(
        [&](SceneObject& inner) -> SceneObject& { return inner.AddChild("b").Add<Probe>(log).Object(); });
    log.emplace_back("built");
    return a;
  });
  RunFrames();
  EXPECT_THAT(log, ElementsAre("built", "a create", "a enable", "b create", "b enable", "a start", "b start",
                               "a update", "b update"));

  log.clear();
  // Activating an object for the first time creates and enables it at once, but its start waits
  // for the next frame. The tree is switched off before that, so "hidden start" does not appear.
  tree.Find("hidden")->SetActive(true);
  tree.SetActive(false);
  onPing.Invoke(1);
  RunFrames();
  EXPECT_THAT(log, ElementsAre("hidden create", "hidden enable", "a disable", "hidden disable", "b disable"));

  tree.SetActive(true);
  log.clear();
  onPing.Invoke(1);
  EXPECT_THAT(log, ElementsAre("a ping", "hidden ping", "b ping"));
}

TEST_F(LifecycleTest, ATreeWhoseTemplateFailsNeverWakes) {
  const Template failing = [&](SceneObject& parent) -> SceneObject& {
    parent.AddChild("half").Add<Probe>(log);
    throw std::runtime_error("failed");
  };
  EXPECT_THROW(canvas.Instantiate(failing), std::runtime_error);
  // A second template and a frame follow because a half-built object left waiting by the failure
  // would wake now.
  canvas.Instantiate([](SceneObject& parent) -> SceneObject& { return parent.AddChild("next"); });
  RunFrames();

  EXPECT_THAT(log, ElementsAre());
  EXPECT_FALSE(canvas.Find("half"));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndDropsAllThatWasOwned) {
  auto& probe = canvas.AddChild("a").Add<Probe>(log);
  const Ref<Probe> ref = &probe;
  RunFrames();
  log.clear();
  // Destroy only marks the object, so the reference still holds for the rest of this update. The
  // posted answer and the timed call belong to the probe and are dropped with it, though both were
  // requested after Destroy.
  probe.duringUpdate = [&] {
    probe.Object().Destroy();
    MainThread::Post(&probe, [&] { log.emplace_back("answer"); });
    probe.ScheduleCall(0, [&] { log.emplace_back("timed call"); });
    EXPECT_TRUE(ref);
  };
  RunFrames(3);
  onPing.Invoke(1);

  EXPECT_THAT(log, ElementsAre("a update", "a disable", "a destroy"));
  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->Object(), EmptyRefError);
}

TEST_F(LifecycleTest, AFailingOrDisabledComponentDoesNotHoldUpTheOthers) {
  auto& first = canvas.AddChild("a").Add<Probe>(log);
  auto& second = canvas.AddChild("b").Add<Probe>(log);
  canvas.AddChild("c").Add<Probe>(log);
  RunFrames();
  log.clear();
  // The exception costs only the component that threw and counts as one fault. "b" is disabled
  // before its turn and therefore gets no update in the same frame.
  first.duringUpdate = [&] {
    second.SetEnabled(false);
    throw std::runtime_error("on purpose");
  };
  RunFrames();
  expectedFaults = 1;
  EXPECT_THAT(log, ElementsAre("a update", "b disable", "c update"));
}

TEST_F(LifecycleTest, ScenesLoadByPriorityAndKeptObjectsSurviveThem) {
  for (const char* name : {"First", "Second"}) {
    SceneManager::Register(name, [this, name](SceneObject& root) { root.AddChild(name).Add<Probe>(log); });
  }
  SceneManager::LoadScene("First");
  RunFrames();
  const Ref<SceneObject> kept = &SceneManager::ActiveScene()->AddChild("kept");
  kept->KeepAcrossScenes();

  log.clear();
  const auto load = SceneManager::LoadSceneAsync("Second", LoadSceneMode::Additive);
  // The higher priority lets the unload go first, although it was requested second. It takes up
  // the first frame, so the load is done only after the second, and the old scene is gone before
  // the new one wakes.
  SceneManager::UnloadSceneAsync(SceneManager::ActiveScene())->priority = 10;
  RunFrames();
  EXPECT_FALSE(load->isDone);
  RunFrames();
  EXPECT_TRUE(load->isDone);
  EXPECT_THAT(log, ElementsAre("First disable", "First destroy", "Second create", "Second enable",
                               "Second start", "Second update"));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
  EXPECT_TRUE(kept);
}

struct Counter : Tracked {
  void One() { sum += 1; }
  void Amount(int amount) { sum += amount; }
  int sum = 0;
};

TEST(EventTest, ListenersAreEqualByObjectAndMethod) {
  Event<int> event;
  Counter a;
  Counter b;
  for (Counter* counter : {&a, &b}) {
    event.AddListener(counter, &Counter::One);
    event.AddListener(counter, &Counter::Amount);
  }
  // Removes just this pair of object and method. Raised with 10, the event gives a only the 1 from
  // One, and b 1 + 10 = 11.
  event.RemoveListener(&a, &Counter::Amount);
  event.Invoke(10);
  EXPECT_EQ(a.sum, 1);
  EXPECT_EQ(b.sum, 11);
}

TEST(EventTest, ARaiseCallsWhoWasListeningAndStillExists) {
  Event<int> event;
  Counter removed;
  Counter added;
  auto destroyed = std::make_unique<Tracked>();
  // Changes the list while it is being called. The raise goes on with those who were listening
  // when it began: the removed listener is still called and the added one has to wait for the next
  // raise. Only the listener whose owner is gone is skipped.
  event.AddListener([&] {
    event.RemoveAllListeners();
    event.AddListener(&added, &Counter::One);
    destroyed.reset();
  });
  event.AddListener(&removed, &Counter::One);
  event.AddListener(destroyed.get(), [] { ADD_FAILURE() << "called after its owner's end"; });
  event.Invoke(0);
  EXPECT_EQ(std::pair(removed.sum, added.sum), std::pair(1, 0));
  event.Invoke(0);
  EXPECT_EQ(std::pair(removed.sum, added.sum), std::pair(1, 1));
}

}  // namespace
