/*
 * Draws the panel with its own colour multiplied into the tint it is given.
 */
#include "platform/panel.h"

void Panel::Paint(Painter& painter, Placement placement) const {
  placement.tint = placement.tint * color;
  painter.DrawPanel(style, placement);
}
