/*
 * Runs callbacks over several frames. The interpolating overloads all end in `Sweep`, with a plain
 * call using a linear curve and a `LerpEasing` being translated first. The other helpers wait for
 * time, frames or a condition and then run an action. Parameters are taken by value because a
 * routine outlives the call that made it.
 */
#include "foundation/lerp_helper.h"

#include "platform/frame_clock.h"

namespace LerpHelper {
namespace {

enum class Direction { Up, Down };

// Going down mirrors the time before easing, so it plays the upward curve backwards: at a quarter
// of the way, InQuad is evaluated at 0.75 and gives 0.5625.
Routine Sweep(Direction direction, float duration, Ease curve, EachFrame eachFrame, Action onDone) {
  const auto show = [&](float t) { eachFrame(Evaluate(curve, direction == Direction::Up ? t : 1 - t)); };
  // Without a positive duration one step covers the whole way: the start is shown, a frame passes,
  // and the end follows.
  const auto step = [&] { return duration > 0 ? FrameClock::DeltaTime() / duration : 1; };
  for (float t = 0; t < 1; t += step()) {
    show(t);
    co_await NextFrame{};
  }
  // The loop can step past the end, as from 0.8 to 1.2, so the final value is shown separately.
  show(1);
  if (onDone) onDone();
}

}  // namespace

Routine Interpolate(float duration, EachFrame eachFrame, Action onDone) {
  return Interpolate(duration, Ease::Linear, std::move(eachFrame), std::move(onDone));
}

Routine Interpolate(float duration, LerpEasing easing, EachFrame eachFrame, Action onDone) {
  return Interpolate(duration, GetCurveForEaseType(easing), std::move(eachFrame), std::move(onDone));
}

Routine Interpolate(float duration, Ease curve, EachFrame eachFrame, Action onDone) {
  return Sweep(Direction::Up, duration, curve, std::move(eachFrame), std::move(onDone));
}

Routine InterpolateToZero(float duration, EachFrame eachFrame, Action onDone) {
  return InterpolateToZero(duration, Ease::Linear, std::move(eachFrame), std::move(onDone));
}

Routine InterpolateToZero(float duration, LerpEasing easing, EachFrame eachFrame, Action onDone) {
  return InterpolateToZero(duration, GetCurveForEaseType(easing), std::move(eachFrame), std::move(onDone));
}

Routine InterpolateToZero(float duration, Ease curve, EachFrame eachFrame, Action onDone) {
  return Sweep(Direction::Down, duration, curve, std::move(eachFrame), std::move(onDone));
}

// The action is called unchecked here and in `CallAfterFrames`, so it must not be empty.
Routine CallAfter(float delay, Action action) {
  co_await Seconds{delay};
  action();
}

Routine CallAfterOneFrame(Action action) { return CallAfterFrames(1, std::move(action)); }

Routine CallAfterFrames(int framesToWait, Action action) {
  co_await WaitFrames(framesToWait);
  action();
}

// The condition is tested before each call, so if it is false at the start `onFinished` runs
// without any `eachFrame`.
Routine CallWhile(std::function<bool()> evaluator, Action eachFrame, Action onFinished) {
  while (evaluator()) {
    if (eachFrame) eachFrame();
    co_await NextFrame{};
  }
  if (onFinished) onFinished();
}

// Zero or a negative count waits for no frame.
Routine WaitFrames(int framesToWait) {
  for (int i = 0; i < framesToWait; ++i) co_await NextFrame{};
}

Ease GetCurveForEaseType(LerpEasing lerpEasing) {
  switch (lerpEasing) {
    case LerpEasing::EaseIn: return Ease::InQuad;
    case LerpEasing::EaseOut: return Ease::OutQuad;
    // OutBack passes 1 before it settles, so callbacks must cope with values above 1.
    case LerpEasing::EaseOvershoot: return Ease::OutBack;
    case LerpEasing::Linear: return Ease::Linear;
    // `EaseInAndOut` arrives here.
    default: return Ease::InOutSine;
  }
}

}  // namespace LerpHelper
