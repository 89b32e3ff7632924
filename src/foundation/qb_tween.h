#pragma once

#include <optional>

#include "platform/ease.h"
#include "platform/event.h"

class SceneObject;

/// The arguments of one tween. An axis that is not given keeps its value. The game is flat: positions and
/// scales use `x` and `y`, and rotations use `z`, in degrees.
struct QBTweenObject {
  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> z;
  float time = 0;
  float delay = 0;
  Ease easeType = Ease::Linear;
  bool islocal = false;  ///< Moves or turns in the parent's space, and not on the screen.
  bool ignoretimescale = false;
  std::optional<float> alpha;
  Action onstart;
  Action onupdate;
  Action oncomplete;
};

/// Moves, scales, turns and fades scene objects. A to-tween ends at the given values, a from-tween jumps to
/// them and returns, and a by-tween changes the object by them.
namespace QBTween {

/// Marks an axis as not given.
inline constexpr std::nullopt_t NULL_ = std::nullopt;

inline constexpr Ease EaseType_easeInQuad = Ease::InQuad;
inline constexpr Ease EaseType_easeOutQuad = Ease::OutQuad;
inline constexpr Ease EaseType_easeInOutQuad = Ease::InOutQuad;
inline constexpr Ease EaseType_easeInCubic = Ease::InCubic;
inline constexpr Ease EaseType_easeOutCubic = Ease::OutCubic;
inline constexpr Ease EaseType_easeInOutCubic = Ease::InOutCubic;
inline constexpr Ease EaseType_easeInQuart = Ease::InQuart;
inline constexpr Ease EaseType_easeOutQuart = Ease::OutQuart;
inline constexpr Ease EaseType_easeInOutQuart = Ease::InOutQuart;
inline constexpr Ease EaseType_easeInQuint = Ease::InQuint;
inline constexpr Ease EaseType_easeOutQuint = Ease::OutQuint;
inline constexpr Ease EaseType_easeInOutQuint = Ease::InOutQuint;
inline constexpr Ease EaseType_easeInSine = Ease::InSine;
inline constexpr Ease EaseType_easeOutSine = Ease::OutSine;
inline constexpr Ease EaseType_easeInOutSine = Ease::InOutSine;
inline constexpr Ease EaseType_easeInExpo = Ease::InExpo;
inline constexpr Ease EaseType_easeOutExpo = Ease::OutExpo;
inline constexpr Ease EaseType_easeInOutExpo = Ease::InOutExpo;
inline constexpr Ease EaseType_easeInCirc = Ease::InCirc;
inline constexpr Ease EaseType_easeOutCirc = Ease::OutCirc;
inline constexpr Ease EaseType_easeInOutCirc = Ease::InOutCirc;
inline constexpr Ease EaseType_linear = Ease::Linear;
inline constexpr Ease EaseType_spring = Ease::Spring;
inline constexpr Ease EaseType_easeInBounce = Ease::InBounce;
inline constexpr Ease EaseType_easeOutBounce = Ease::OutBounce;
inline constexpr Ease EaseType_easeInOutBounce = Ease::InOutBounce;
inline constexpr Ease EaseType_easeInBack = Ease::InBack;
inline constexpr Ease EaseType_easeOutBack = Ease::OutBack;
inline constexpr Ease EaseType_easeInOutBack = Ease::InOutBack;
inline constexpr Ease EaseType_easeInElastic = Ease::InElastic;
inline constexpr Ease EaseType_easeOutElastic = Ease::OutElastic;
inline constexpr Ease EaseType_easeInOutElastic = Ease::InOutElastic;

void MoveTo(SceneObject& target, const QBTweenObject& tweenobject);
void MoveFrom(SceneObject& target, const QBTweenObject& tweenobject);
void MoveBy(SceneObject& target, const QBTweenObject& tweenobject);
void ScaleTo(SceneObject& target, const QBTweenObject& tweenobject);
void ScaleFrom(SceneObject& target, const QBTweenObject& tweenobject);
void ScaleBy(SceneObject& target, const QBTweenObject& tweenobject);
void RotateTo(SceneObject& target, const QBTweenObject& tweenobject);
void RotateFrom(SceneObject& target, const QBTweenObject& tweenobject);
void RotateBy(SceneObject& target, const QBTweenObject& tweenobject);
void FadeTo(SceneObject& target, const QBTweenObject& tweenobject);
void FadeFrom(SceneObject& target, const QBTweenObject& tweenobject);

/// Scale to 1 and to 0.
void ScaleIn(SceneObject& target, float time, float delay, Ease easeType, bool ignoretimescale = false);
void ScaleOut(SceneObject& target, float time, float delay, Ease easeType, bool ignoretimescale = false);
/// Both fade to `alpha`.
void FadeIn(SceneObject& target, float time, float delay, Ease easeType, float alpha,
            bool ignoretimescale = false);
void FadeOut(SceneObject& target, float time, float delay, Ease easeType, float alpha,
             bool ignoretimescale = false);

void Stop(const SceneObject& target);

}  // namespace QBTween
