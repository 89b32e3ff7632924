#pragma once

#include "platform/animator.h"
#include "platform/particle_emitter.h"
#include "scenes/kit/widgets.h"

/// Decoration that moves by itself.
namespace Kit {

/// An animation that the object plays each time it is switched on; add its tracks to the result.
Animation& PlayOnEnable(SceneObject& object, float seconds);

/// Clockwise for a positive time.
void Spin(SceneObject& object, float secondsPerTurn);
void Pulse(SceneObject& object, float scale = 1.06f, float seconds = 1.2f);
void Bob(SceneObject& object, float height = 10, float seconds = 2.6f);
/// Springs up from nothing each time it is switched on.
void PopIn(SceneObject& object, float delay = 0);

/// Keeps the object switched on exactly while the condition holds.
void ShowWhile(SceneObject& object, std::function<bool()> condition);

Image& AddGlow(SceneObject& parent, Color color, const LayoutRect& place);
/// A slowly turning sunburst over a glow, to stand behind a prize.
SceneObject& AddRays(SceneObject& parent, Color color, const LayoutRect& place);
/// Sparkles that come and go all over the place.
ParticleEmitter& AddSparkles(SceneObject& parent, const LayoutRect& place, float perSecond = 5);
/// Bursts from the place each time it is switched on or played.
ParticleEmitter& AddConfetti(SceneObject& parent, const LayoutRect& place);

SceneObject& AddSpinner(SceneObject& parent, const LayoutRect& place, Color color = Theme::kCyan);
/// Dims and blocks its parent, with a spinner in the middle. It starts out switched off.
SceneObject& AddBusyCover(SceneObject& parent);

}  // namespace Kit
