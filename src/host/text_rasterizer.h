#pragma once

#include <functional>

#include "host/raster.h"
#include "platform/painter.h"

class Typesetter;

/// Gives the pixels of an inline picture at a size.
using SpriteSource = std::function<const Bitmap&(const Picture&, PixelSize)>;

/// Draws a text fitted into `room`, in canvas units, with `scale` pixels to a unit.
Raster RasterizeText(Typesetter& typesetter, const TextBlock& text, Vec2 room, float scale,
                     const SpriteSource& sprites);

/// Draws an emoji as wide as `size`.
Bitmap RasterizeEmoji(Typesetter& typesetter, const std::string& emoji, PixelSize size);
