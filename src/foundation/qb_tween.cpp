/*
 * Translates the game's tween calls into requests to the platform's `Tweens`. The calls that take
 * a `QBTweenObject` differ only in property and mode: each passes its mode to a shared helper,
 * which picks the fields that matter and adds the timing. The shorter calls for scaling and fading
 * in or out go to `Tweens` directly and pass no callbacks. Nothing is kept here between calls.
 */
#include "foundation/qb_tween.h"

#include "platform/tween.h"

namespace QBTween {
namespace {

using enum Tween::Mode;
using Property = Tween::Property;

// Filled by position, so the order must match the fields of `TweenTiming`.
TweenTiming TimingOf(const QBTweenObject& tween) {
  return {tween.time,    tween.delay,    tween.easeType,  tween.ignoretimescale,
          tween.onstart, tween.onupdate, tween.oncomplete};
}

void Move(SceneObject& target, Tween::Mode mode, const QBTweenObject& tween) {
  const Property property = tween.islocal ? Property::LocalPosition : Property::WorldPosition;
  Tweens::Start(target, {property, mode, tween.x, tween.y, TimingOf(tween)});
}

// Scale has a single property, so `islocal` has no effect here.
void Scale(SceneObject& target, Tween::Mode mode, const QBTweenObject& tween) {
  Tweens::Start(target, {Property::Scale, mode, tween.x, tween.y, TimingOf(tween)});
}

// Only `z` is read, as the turn is in the plane; `x` and `y` are ignored.
void Rotate(SceneObject& target, Tween::Mode mode, const QBTweenObject& tween) {
  const Property property = tween.islocal ? Property::Rotation : Property::WorldRotation;
  Tweens::Start(target, {property, mode, tween.z, {}, TimingOf(tween)});
}

// The value comes from `alpha` alone, and the second one stays empty.
void Fade(SceneObject& target, Tween::Mode mode, const QBTweenObject& tween) {
  Tweens::Start(target, {Property::Opacity, mode, tween.alpha, {}, TimingOf(tween)});
}

}  // namespace

void MoveTo(SceneObject& target, const QBTweenObject& tweenobject) { Move(target, To, tweenobject); }
void MoveFrom(SceneObject& target, const QBTweenObject& tweenobject) { Move(target, From, tweenobject); }
void MoveBy(SceneObject& target, const QBTweenObject& tweenobject) { Move(target, By, tweenobject); }
void ScaleTo(SceneObject& target, const QBTweenObject& tweenobject) { Scale(target, To, tweenobject); }
void ScaleFrom(SceneObject& target, const QBTweenObject& tweenobject) { Scale(target, From, tweenobject); }
void ScaleBy(SceneObject& target, const QBTweenObject& tweenobject) { Scale(target, By, tweenobject); }
void RotateTo(SceneObject& target, const QBTweenObject& tweenobject) { Rotate(target, To, tweenobject); }
void RotateFrom(SceneObject& target, const QBTweenObject& tweenobject) { Rotate(target, From, tweenobject); }
void RotateBy(SceneObject& target, const QBTweenObject& tweenobject) { Rotate(target, By, tweenobject); }
void FadeTo(SceneObject& target, const QBTweenObject& tweenobject) { Fade(target, To, tweenobject); }
void FadeFrom(SceneObject& target, const QBTweenObject& tweenobject) { Fade(target, From, tweenobject); }

// Gives only the end value 1. A target meant to grow from nothing must have been scaled down
// beforehand.
void ScaleIn(SceneObject& target, float time, float delay, Ease easeType, bool ignoretimescale) {
  Tweens::ScaleTo(target, 1, {time, delay, easeType, ignoretimescale});
}

void ScaleOut(SceneObject& target, float time, float delay, Ease easeType, bool ignoretimescale) {
  Tweens::ScaleTo(target, 0, {time, delay, easeType, ignoretimescale});
}

void FadeIn(SceneObject& target, float time, float delay, Ease easeType, float alpha, bool ignoretimescale) {
  Tweens::FadeTo(target, alpha, {time, delay, easeType, ignoretimescale});
}

// The same as `FadeIn`: the direction lies in `alpha` alone, which is the opacity to end at. With
// 0.3 the target ends at 0.3, not invisible.
void FadeOut(SceneObject& target, float time, float delay, Ease easeType, float alpha, bool ignoretimescale) {
  FadeIn(target, time, delay, easeType, alpha, ignoretimescale);
}

void Stop(const SceneObject& target) { Tweens::Stop(target); }

}  // namespace QBTween
