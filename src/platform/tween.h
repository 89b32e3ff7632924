#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "platform/ease.h"
#include "platform/event.h"

class SceneObject;

struct TweenTiming {
  float time = 0;
  float delay = 0;
  Ease ease = Ease::Linear;
  bool realTime = false;
  Action onStart;
  Action onUpdate;
  Action onComplete;
};

/// A change of one property of a scene object over time.
struct Tween {
  enum class Property {
    LocalPosition,
    WorldPosition,
    AnchoredPosition,
    Scale,
    Rotation,  ///< To or from an angle by the shortest turn.
    WorldRotation,
    Opacity,
    Color,  ///< Only through `Tweens::Run`.
  };
  enum class Mode {
    To,
    From,  ///< Jumps to the values and returns to where the object stood.
    By,    ///< Adds the values, or multiplies a scale by them.
  };

  Property property;
  Mode mode = Mode::To;
  std::optional<float> x;  ///< Also the value of a rotation or an opacity. An axis not given is left alone.
  std::optional<float> y;
  TweenTiming timing;
};

/// Advances the tweens once a frame. A tween waits while its object is inactive and ends with it. When its
/// delay is over, it replaces a running tween of the same property of the same object.
class Tweens {
 public:
  static void Start(SceneObject& target, Tween tween);
  /// A tween that hands its eased progress to `apply`.
  static void Run(SceneObject& target, Tween::Property property, TweenTiming timing,
                  std::function<void(float)> apply);
  static void Stop(const SceneObject& target);

  static void ScaleTo(SceneObject& target, float scale, TweenTiming timing);
  static void FadeTo(SceneObject& target, float opacity, TweenTiming timing);

  /// Those that have not ended, waiting ones included.
  static std::size_t RunningCount();

 private:
  friend class Engine;

  static void Advance();
  static void Reset();
};
