#pragma once

#include "host/raster.h"
#include "platform/painter.h"

/// Draws a panel that fills `box`, with `scale` pixels to a unit of its style.
Raster RasterizePanel(const PanelStyle& style, PixelSize box, float scale);
