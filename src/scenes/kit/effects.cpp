/*
 * Gives scene objects motion and glitter that need no further calls once set up. Spin, Pulse, Bob
 * and PopIn each describe a track on the animation that PlayOnEnable returns, and the rays and the
 * spinner are pictures handed to Spin. The particle effects are emitters with fixed settings.
 * ShowWhile works differently: it leaves a component on the parent that tests a condition again
 * and again.
 */
#include "scenes/kit/effects.h"

namespace Kit {
namespace {

/// Sits on its target's parent, since it must run while the target is off.
class ConditionalShow : public Component {
 public:
  // Keeps a reference, so the target must not be destroyed before this component.
  ConditionalShow(SceneObject& target, std::function<bool()> condition)
      : target(target), condition(std::move(condition)) {}

 private:
  // Overrides whatever else switches the target, and calls the condition on each late update, so
  // that should be cheap.
  void OnLateUpdate() override { target.SetActive(condition()); }

  SceneObject& target;
  std::function<bool()> condition;
};

}  // namespace

Animation& PlayOnEnable(SceneObject& object, float seconds) {
  auto& animator = object.Add<Animator>();
  animator.defaultState = "Default";
  return animator.AddState(animator.defaultState, seconds);
}

// The sign goes into the angle and the size into the duration: 30 turns by -360 degrees in 30
// seconds, -30 by 360. The time must not be 0. A full turn ends where it began, so the loop shows
// no jump.
void Spin(SceneObject& object, float secondsPerTurn) {
  const float seconds = std::abs(secondsPerTurn);
  PlayOnEnable(object, seconds)
      .Loop()
      .Rotate(object, {{0, 0}, {seconds, std::copysign(360.0f, -secondsPerTurn), Ease::Linear}});
}

void Pulse(SceneObject& object, float scale, float seconds) {
  PlayOnEnable(object, seconds).Loop().Scale(object, {{0, 1}, {seconds / 2, scale}, {seconds, 1}});
}

void Bob(SceneObject& object, float height, float seconds) {
  // Read once, here, so the object has to be in its final place before the call.
  const Vec2 rest = object.AnchoredPosition();
  PlayOnEnable(object, seconds)
      .Loop()
      .Move(object, {{0, rest}, {seconds / 2, rest + Vec2{0, height}}, {seconds, rest}});
}

void PopIn(SceneObject& object, float delay) {
  constexpr float kSeconds = 0.3f;
  // The delay is part of the animation's length: with 0.2 the object starts to grow at 0.2 and is
  // full size at 0.5.
  PlayOnEnable(object, delay + kSeconds).Scale(object, {{delay, 0}, {delay + kSeconds, 1, Ease::OutBack}});
}

void ShowWhile(SceneObject& object, std::function<bool()> condition) {
  // Stays hidden until the first check. The object needs a parent to carry that check.
  object.SetActive(false);
  object.Parent()->Add<ConditionalShow>(object, std::move(condition));
}

Image& AddGlow(SceneObject& parent, Color color, const LayoutRect& place) {
  Image& glow = AddImage(parent, "effects/glow", place, color);
  glow.fit = Image::Fit::Stretch;
  glow.additive = true;
  return glow;
}

// Only the rays turn, so the holder can be moved or scaled freely. Both alphas are multiplied by
// the caller's: 0.5 gives 0.3 for the glow and 0.275 for the rays.
SceneObject& AddRays(SceneObject& parent, Color color, const LayoutRect& place) {
  SceneObject& holder = parent.AddChild("Rays", place);
  AddGlow(holder, color.WithAlpha(color.a * 0.6f), At::Span({0.1f, 0.1f}, {0.9f, 0.9f}));
  Image& rays = AddImage(holder, "effects/rays", At::Fill(), color.WithAlpha(color.a * 0.55f));
  rays.additive = true;
  Spin(rays.Object(), 30);
  return holder;
}

ParticleEmitter& AddSparkles(SceneObject& parent, const LayoutRect& place, float perSecond) {
  // At 5 a second, each living 0.8 to 1.6 seconds, some 4 to 8 sparkles are in view at a time.
  const ParticleSettings settings{.rate = perSecond,
                                  .lifetime = {0.8f, 1.6f},
                                  .speed = {4, 22},
                                  .direction = {60, 120},
                                  .size = {20, 52},
                                  .endScale = 0.4f,
                                  .colors = {Theme::kWhite, Theme::kPaleGold, Theme::kGold}};
  auto& sparkles = parent.AddChild("Sparkles", place).Add<ParticleEmitter>("effects/sparkle", settings);
  sparkles.additive = true;
  return sparkles;
}

ParticleEmitter& AddConfetti(SceneObject& parent, const LayoutRect& place) {
  // The fastest piece, sent straight up at 1250, stops rising after 1250 / 1300, about 0.96
  // seconds. The shortest life is 1.3, so it is seen to fall.
  const ParticleSettings settings{
      .burst = 70,
      .lifetime = {1.3f, 2.2f},
      .speed = {450, 1250},
      .direction = {25, 155},
      .size = {14, 24},
      .spin = {-420, 420},
      .gravity = 1300,
      .colors = {Theme::kGold, Theme::kCyan, Theme::kPink, Theme::kGreen, Theme::kWhite}};
  return parent.AddChild("Confetti", place).Add<ParticleEmitter>("effects/confetti", settings);
}

SceneObject& AddSpinner(SceneObject& parent, const LayoutRect& place, Color color) {
  SceneObject& spinner = AddImage(parent, "effects/spinner", place, color).Object();
  Spin(spinner, 0.9f);
  return spinner;
}

SceneObject& AddBusyCover(SceneObject& parent) {
  SceneObject& cover = AddDimmer(parent, Theme::kNight.WithAlpha(0.6f));
  cover.name = "BusyCover";
  cover.SetActive(false);
  AddSpinner(cover, At::Size(128, 128));
  return cover;
}

}  // namespace Kit
