/*
 * Runs timed changes of scene objects from one shared queue. Start and Run add a tween with a
 * function that prepares it; when its delay is over, Begin calls that function and ends
 * conflicting tweens of the same object. Advance then steps the tweens once a call and passes
 * eased progress to their apply functions. An emptied target is the mark of an ended tween, so
 * callbacks can stop tweens during the pass, and the entries are removed only after it.
 */
#include "platform/tween.h"

#include <algorithm>
#include <deque>

#include "platform/frame_clock.h"
#include "platform/log.h"
#include "platform/scene_object.h"

namespace {

using Property = Tween::Property;
using Apply = std::function<void(float)>;

struct RunningTween {
  Ref<SceneObject> target;  // emptied when the tween ends
  Property property;
  TweenTiming timing;
  std::function<Apply()> prepare;  // called when the delay is over, to start from where the object is then
  // Empty until the tween begins, which tells a waiting tween from a running one.
  Apply apply;
  float elapsed = 0;
};

std::deque<RunningTween> tweens;  // a deque, since a callback may start another tween

bool IsRotation(Property property) {
  return property == Property::Rotation || property == Property::WorldRotation;
}

bool Conflict(Property a, Property b) {
  // Relies on the position properties coming first in the enum, with AnchoredPosition as the last
  // of them.
  const auto isPosition = [](Property property) { return property <= Property::AnchoredPosition; };
  return a == b || (isPosition(a) && isPosition(b)) || (IsRotation(a) && IsRotation(b));
}

Vec2 Read(const SceneObject& object, Property property) {
  switch (property) {
    case Property::LocalPosition: return object.LocalPosition();
    case Property::WorldPosition: return object.WorldPosition();
    case Property::AnchoredPosition: return object.AnchoredPosition();
    case Property::Scale: return object.scale;
    case Property::Rotation: return {object.rotation};
    case Property::WorldRotation: return {object.WorldRotation()};
    case Property::Opacity: return {object.opacity};
    // A color isn't read or written here, so its tween needs Run and an apply function of its own.
    case Property::Color: break;
  }
  return {};
}

void Write(SceneObject& object, Property property, Vec2 value) {
  switch (property) {
    case Property::LocalPosition: object.SetLocalPosition(value); break;
    case Property::WorldPosition: object.SetWorldPosition(value); break;
    case Property::AnchoredPosition: object.SetAnchoredPosition(value); break;
    case Property::Scale: object.scale = value; break;
    case Property::Rotation: object.rotation = value.x; break;
    case Property::WorldRotation: object.SetWorldRotation(value.x); break;
    case Property::Opacity: object.opacity = value.x; break;
    case Property::Color: break;
  }
}

Vec2 Destination(const Tween& tween, Vec2 from) {
  if (tween.mode == Tween::Mode::By) {
    // Scale is multiplied, so By 2 takes 1.5 to 3, while other properties are added to. An axis
    // without a value stays as it is.
    return tween.property == Property::Scale ? from * Vec2{tween.x.value_or(1), tween.y.value_or(1)}
                                             : from + Vec2{tween.x.value_or(0), tween.y.value_or(0)};
  }
  return {tween.x.value_or(from.x), tween.y.value_or(from.y)};
}

void Begin(RunningTween& tween) {
  for (RunningTween& other : tweens) {
    // Waiting tweens are spared, and so is this one, because its own `apply` is set only after the
    // loop. A tween ended here doesn't get its onComplete.
    if (other.apply && other.target == tween.target && Conflict(other.property, tween.property)) {
      other.target = nullptr;
    }
  }
  tween.apply = tween.prepare();
  if (tween.timing.onStart) tween.timing.onStart();
}

void Add(SceneObject& target, Property property, TweenTiming timing, std::function<Apply()> prepare) {
  tweens.push_back({&target, property, std::move(timing), std::move(prepare)});
  // Without a delay the start values are read and onStart runs before the caller gets control
  // back.
  if (tweens.back().timing.delay <= 0) Begin(tweens.back());
}

void Step(RunningTween& tween) {
  const TweenTiming& timing = tween.timing;
  tween.elapsed += timing.realTime ? FrameClock::RealDeltaTime() : FrameClock::DeltaTime();
  if (tween.elapsed < timing.delay) return;
  if (!tween.apply) Begin(tween);
  // Its onStart may just have stopped it.
  if (!tween.target) return;

  // `elapsed` includes the delay: 1.5 seconds into a tween of 2 with a delay of 0.5, progress is
  // 0.5.
  const float progress = timing.time > 0 ? (tween.elapsed - timing.delay) / timing.time : 1;
  // Ended before the callbacks, so that onComplete can start another tween of the same property
  // without meeting this one. The last apply still works, since it doesn't go through `target`.
  if (progress >= 1) tween.target = nullptr;
  tween.apply(Evaluate(timing.ease, progress));
  if (timing.onUpdate) timing.onUpdate();
  if (progress >= 1 && timing.onComplete) timing.onComplete();
}

}  // namespace

void Tweens::Start(SceneObject& target, Tween tween) {
  if (tween.mode == Tween::Mode::From) {
    const Vec2 home = Read(target, tween.property);
    // Written at once, even if a delay follows. From opacity 0 on an object at 1 shows 0 right
    // away and makes 1 the goal.
    Write(target, tween.property, Destination(tween, home));
    tween.x = home.x;
    tween.y = home.y;
  }
  // Moved out before the lambda copies `tween`, so the callbacks are held in one place.
  TweenTiming timing = std::exchange(tween.timing, {});
  Add(target, tween.property, std::move(timing), [&target, tween]() -> Apply {
    Vec2 from = Read(target, tween.property);
    const Vec2 to = Destination(tween, from);
    // Restates the start so that the turn covers just the difference from DeltaAngle: from 350 to
    // 10 with a difference of 20, it runs from -10 to 10. By keeps its full angle.
    if (IsRotation(tween.property) && tween.mode != Tween::Mode::By) from.x = to.x - DeltaAngle(from.x, to.x);
    return [&target, property = tween.property, from, to](float t) {
      // The end is written exactly, free of rounding in Lerp.
      Write(target, property, t == 1 ? to : Lerp(from, to, t));
    };
  });
}

void Tweens::Run(SceneObject& target, Property property, TweenTiming timing, Apply apply) {
  Add(target, property, std::move(timing), [apply = std::move(apply)] { return apply; });
}

void Tweens::Stop(const SceneObject& target) {
  for (RunningTween& tween : tweens) {
    // Also ends tweens that still wait for their delay, and calls no onComplete.
    if (tween.target == &target) tween.target = nullptr;
  }
}

void Tweens::ScaleTo(SceneObject& target, float scale, TweenTiming timing) {
  Start(target, {.property = Property::Scale, .x = scale, .y = scale, .timing = std::move(timing)});
}

void Tweens::FadeTo(SceneObject& target, float opacity, TweenTiming timing) {
  Start(target, {.property = Property::Opacity, .x = opacity, .timing = std::move(timing)});
}

void Tweens::Advance() {
  // The count is fixed beforehand, so tweens added by callbacks get their first step in the next
  // pass.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    RunningTween& tween = tweens[i];
    // While its object is inactive a tween stands still, its delay included.
    if (tween.target && tween.target->ActiveInHierarchy()) Guarded([&] { Step(tween); });
  }
  std::erase_if(tweens, [](const RunningTween& tween) { return !tween.target; });
}

std::size_t Tweens::RunningCount() {
  // Ended tweens may still be in the queue during a pass, so its size would be too high.
  return std::ranges::count_if(tweens,
                               [](const RunningTween& tween) { return static_cast<bool>(tween.target); });
}

void Tweens::Reset() { tweens.clear(); }
