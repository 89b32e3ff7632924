#pragma once

#include <memory>

#include "host/bitmap.h"

/// A picture, a panel or a text, drawn for a rectangle of a certain size in pixels.
struct Raster {
  Raster(Bitmap drawn, PixelSize box, Vec2 offset = {})
      : bitmap(std::move(drawn)), box(box), offset(offset), opaque(bitmap.IsOpaque()) {}

  Bitmap bitmap;
  PixelSize box;  ///< The rectangle. A shadow reaches beyond it, and a text may fill only a part.
  Vec2 offset;    ///< From the box's upper left corner to the bitmap's, in whole pixels, y down.
  bool opaque;
  std::shared_ptr<void> upload;  ///< The compositor's own copy, if it needs one.
};
