#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"

class Painter;
struct Placement;

/// Makes its object cover the screen, scaled so that layouts can be written in the same units for every
/// screen. Only what lies under a canvas is drawn and tapped. Canvases do not nest.
class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceSize{1920, 1080};

  /// A canvas of a higher order lies over one of a lower; of equal ones, the one enabled later.
  explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

  /// Pixels per canvas unit.
  float ScaleFactor() const;
  /// 0 keeps the canvas 1920 units wide and 1 keeps it 1080 high. Until this is set, the canvas matches
  /// whichever side keeps the whole reference size in view.
  void SetMatchWidthOrHeight(float value);
  /// Fixes the scale, whatever the screen.
  void SetScaleFactor(float value);

  /// Visits every active object under a canvas, back to front, but for subtrees that are scaled or clipped
  /// to nothing. The visitor returns whether to go on into the object's children.
  static void VisitAll(const std::function<bool(SceneObject&, const Placement&)>& visit);
  static void PaintAll(Painter& painter);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void FitToScreen();

  int sortOrder;
  std::optional<float> matchWidthOrHeight;
  std::optional<float> fixedScale;
};
