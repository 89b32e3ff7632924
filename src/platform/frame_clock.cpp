/*
 * Advances capped, scaled game time beside uncapped real time.
 */
#include "platform/frame_clock.h"

#include <algorithm>

void FrameClock::Advance(double seconds) {
  constexpr double kLongestStep = 1.0 / 3;
  // The cap comes before the scale: a 2-second stall at `timeScale` 0.5 adds 1/6 second.
  const double step = std::min(seconds, kLongestStep) * timeScale;
  deltaTime = static_cast<float>(step);
  realDeltaTime = static_cast<float>(seconds);
  time += step;
  realTime += seconds;
  ++frameCount;
}

void FrameClock::Reset() {
  deltaTime = realDeltaTime = 0;
  time = realTime = 0;
  frameCount = 0;
  timeScale = 1;
  targetFrameRate = 60;
}
