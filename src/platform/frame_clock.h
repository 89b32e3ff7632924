#pragma once

#include <cstdint>

/// The time of the frame loop. Game time runs at the time scale, and real time regardless of it.
class FrameClock {
 public:
  /// The last frame's duration in game time.
  static float DeltaTime() { return deltaTime; }
  static float RealDeltaTime() { return realDeltaTime; }

  /// Seconds since the engine started.
  static double Time() { return time; }
  static double RealTime() { return realTime; }

  /// The number of the frame that is running or ran last, from 1.
  static std::int64_t FrameCount() { return frameCount; }

  static inline float timeScale = 1;
  static inline int targetFrameRate = 60;

 private:
  friend class Engine;

  static void Advance(double seconds);
  static void Reset();

  static inline float deltaTime = 0;
  static inline float realDeltaTime = 0;
  static inline double time = 0;
  static inline double realTime = 0;
  static inline std::int64_t frameCount = 0;
};
