#pragma once

#include "platform/color.h"
#include "platform/component.h"

class Painter;
struct Placement;

/// A component that draws in its object's rectangle.
class Graphic : public Component {
 public:
  /// Multiplies a picture or a panel; for a text, the colour of whatever no tag colours.
  Color color = Color::White();
  /// Adds its light to what lies below, as a glow does.
  bool additive = false;

  /// Tweens `color`, in game time.
  void CrossFade(Color target, float seconds);

  /// `placement.tint` carries the opacity of the object and its ancestors.
  virtual void Paint(Painter& painter, Placement placement) const = 0;
};
