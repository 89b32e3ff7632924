#pragma once

#include <functional>

#include "platform/ease.h"
#include "platform/event.h"
#include "platform/routine.h"

enum class LerpEasing { EaseIn, EaseOut, EaseInAndOut, EaseOvershoot, Linear };

/// Small routines in game time. They only build the routine: start it on the component whose state it
/// touches, so that it ends with that.
namespace LerpHelper {

using EachFrame = std::function<void(float)>;

/// Calls `eachFrame` with 0 at once, then each frame with the progress, and last with exactly 1.
Routine Interpolate(float duration, EachFrame eachFrame, Action onDone = {});
Routine Interpolate(float duration, LerpEasing easing, EachFrame eachFrame, Action onDone = {});
Routine Interpolate(float duration, Ease curve, EachFrame eachFrame, Action onDone = {});

/// The same from 1 down to 0.
Routine InterpolateToZero(float duration, EachFrame eachFrame, Action onDone = {});
Routine InterpolateToZero(float duration, LerpEasing easing, EachFrame eachFrame, Action onDone = {});
Routine InterpolateToZero(float duration, Ease curve, EachFrame eachFrame, Action onDone = {});

Routine CallAfter(float delay, Action action);
Routine CallAfterOneFrame(Action action);
Routine CallAfterFrames(int framesToWait, Action action);
Routine CallWhile(std::function<bool()> evaluator, Action eachFrame = {}, Action onFinished = {});
Routine WaitFrames(int framesToWait);

Ease GetCurveForEaseType(LerpEasing lerpEasing);

}  // namespace LerpHelper
