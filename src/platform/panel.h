#pragma once

#include "platform/graphic.h"
#include "platform/painter.h"

/// Shows a rounded, shaded rectangle. Animate its `color` or its object, not its style: each style is
/// rasterised anew.
class Panel : public Graphic {
 public:
  explicit Panel(const PanelStyle& style) : style(style) {}

  PanelStyle style;

  void Paint(Painter& painter, Placement placement) const override;
};
