/*
 * Simulates small pictures in the object's own space and draws them as scaled, turned copies of
 * one rectangle. Particles enter through Emit, called by Play for the burst and by OnAnimate for
 * the steady rate, and leave when their age reaches their lifetime. Paint only reads the list, so
 * motion depends on OnAnimate and the frame's duration. Disabling the component stops emission and
 * empties the list.
 */
#include "platform/particle_emitter.h"

#include "platform/frame_clock.h"
#include "platform/painter.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scene_object.h"

namespace {

float Draw(ParticleSettings::Range range) { return Random::Range(range.min, range.max); }

}  // namespace

// A picture that can't be loaded is null; the particles are then still simulated, but Paint draws
// nothing.
ParticleEmitter::ParticleEmitter(std::string_view pictureName, ParticleSettings settings)
    : settings(std::move(settings)), picture(Resources::LoadPicture(pictureName)) {}

void ParticleEmitter::Play() {
  playing = true;
  Emit(settings.burst);
}

void ParticleEmitter::Emit(int count) {
  if (count <= 0) return;
  const Rect area = Object().LocalRect();
  // Random::Range leaves out its upper end, so the count itself is the right bound for an index.
  const auto colorCount = static_cast<int>(settings.colors.size());
  for (int i = 0; i < count; ++i) {
    const Vec2 direction = Vec2::FromAngle(Draw(settings.direction));
    // Drawn first because the starting angle depends on it: without spin a particle stays upright,
    // with spin it starts at any angle.
    const float spin = Draw(settings.spin);
    particles.push_back(
        {.position = {Draw({area.min.x, area.max.x}), Draw({area.min.y, area.max.y})},
         .velocity = direction * Draw(settings.speed),
         .color = colorCount > 0 ? settings.colors[Random::Range(0, colorCount)] : Color::White(),
         .angle = spin == 0 ? 0 : Draw({0, 360}),
         .spin = spin,
         .size = Draw(settings.size),
         .lifetime = Draw(settings.lifetime)});
  }
}

void ParticleEmitter::OnEnable() {
  if (settings.playsOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  Stop();
  Clear();
}

void ParticleEmitter::OnAnimate() {
  const float seconds = FrameClock::DeltaTime();
  for (Particle& particle : particles) {
    particle.age += seconds;
    // The velocity changes before the position, so gravity already counts in this frame's step.
    particle.velocity.y -= settings.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!playing) return;
  // At a rate of 50 and a frame of 0.05 s, 2.5 particles are due: two are emitted and 0.5 is
  // carried over, so the next such frame emits three.
  owed += settings.rate * seconds;
  Emit(static_cast<int>(owed));
  owed -= std::floor(owed);
}

void ParticleEmitter::Paint(Painter& painter, Placement placement) const {
  if (!picture) return;
  // All particles share one rectangle and differ in scale, so that the host needs one raster for them.
  const float width = settings.size.max;
  // Copied out because the loop overwrites both in the placement for each particle.
  const Transform toScreen = placement.toScreen;
  const Color tint = placement.tint * color;
  placement.rect = Rect::Around({}, picture->size * (width / picture->size.x));
  for (const Particle& particle : particles) {
    const float life = particle.age / particle.lifetime;
    // With a size of 16, a largest size of 32 and an end scale of 0.5, the scale at half its life
    // is 0.5 * 0.75 = 0.375.
    const float scale = particle.size / width * Lerp(1, settings.endScale, life);
    placement.toScreen = toScreen * Transform::From(particle.position, particle.angle, {scale, scale});
    // Fades in over the first tenth of the life and out over the last 35 percent; at 0.05 and at
    // 0.825 the factor is one half.
    placement.tint = tint * particle.color * Color::White(std::min({life / 0.1f, (1 - life) / 0.35f, 1.0f}));
    painter.DrawPicture(*picture, placement);
  }
}
