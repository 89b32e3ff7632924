#pragma once

#include <vector>

#include "platform/graphic.h"
#include "platform/picture.h"

struct ParticleSettings {
  /// Each particle draws its own value from a range.
  struct Range {
    float min = 0;
    float max = 0;
  };

  float rate = 0;  ///< Particles a second while it plays.
  int burst = 0;   ///< Particles at once when it begins to play.
  Range lifetime{1, 1};
  Range speed;
  Range direction{0, 360};  ///< Degrees counter-clockwise from the right.
  Range size{32, 32};       ///< The picture's width.
  Range spin;               ///< Degrees a second.
  float endScale = 1;
  float gravity = 0;          ///< Downward, in units a second squared.
  std::vector<Color> colors;  ///< Each particle takes one; white when there are none.
  bool playsOnEnable = true;
};

/// Small pictures that start anywhere in the object's rectangle, fly and fade.
class ParticleEmitter : public Graphic {
 public:
  ParticleEmitter(std::string_view pictureName, ParticleSettings settings);

  ParticleSettings settings;

  void Play();
  /// Stops emitting; the particles in flight live on until `Clear`.
  void Stop() { playing = false; }
  void Clear() { particles.clear(); }
  void Emit(int count);
  bool IsPlaying() const { return playing; }

  void Paint(Painter& painter, Placement placement) const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float angle;
    float spin;
    float size;
    float lifetime;
    float age = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;

  PictureRef picture;
  std::vector<Particle> particles;
  float owed = 0;  // the fraction of a particle carried into the next frame
  bool playing = false;
};
