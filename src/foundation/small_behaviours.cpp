/*
 * Small per-object behaviours that adjust rotation, size, colour or scale from the component
 * callbacks. Those that run each frame take their pace from the frame time or from a counter of
 * frames.
 */
#include "foundation/small_behaviours.h"

#include <cmath>

#include "foundation/layout_rect_extensions.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/frame_clock.h"
#include "platform/graphic.h"
#include "platform/random.h"

namespace {

void Turn(SceneObject& object, float degreesPerSecond) {
  // The remainder keeps the angle within -180 to 180, so it doesn't grow and lose precision: 170
  // plus 20 becomes -170.
  object.rotation = std::remainder(object.rotation + degreesPerSecond * FrameClock::DeltaTime(), 360.0f);
}

}  // namespace

void RotateByValueAnim::OnUpdate() { Turn(Object(), value); }

void RotationAnimation::OnUpdate() { Turn(Object(), -speed); }

void SparkleAnimation::OnAnimationFinished() { Object().SetActive(false); }

void SparkleAnimation::OnEnable() { Object().Get<Animator>()->Play(kState, Random::Value()); }

// Looked up once, so a later move under another canvas isn't noticed.
void BackgroundPatternResizer::OnStart() { canvas = Object().GetInParents<Canvas>(); }

void BackgroundPatternResizer::OnUpdate() {
  if (canvas && rect) LayoutRectExtensions::SetWidth(*rect, ratio * canvas->Object().Size().y);
}

void ButtonTextFader::SetInteractible(bool isInteractible) {
  Object().Get<Button>()->SetInteractable(isInteractible);
  buttonText->CrossFade(isInteractible ? activeColor : inactiveColor, fadeDuration);
  if (bubble) bubble->CrossFade(isInteractible ? Color::White() : inactiveColorBubble, fadeDuration);
}

void ScreenScalerHelper::OnUpdate() {
  // The counter starts at 0, so the first update sets the scale at once. With a checkVal of 10,
  // nine updates are then skipped and the tenth sets it again.
  if (--framesToNextCheck > 0) return;
  framesToNextCheck = checkVal;
  Object().Get<Canvas>()->SetScaleFactor(targetCanvas->ScaleFactor());
}
