#pragma once

#include "host/raster.h"
#include "platform/color.h"

/// How a raster's bitmap goes onto the screen. Here pixels count from the upper left corner, y down.
struct Blit {
  Transform toScreen;
  Rect clip;  ///< In whole pixels, and within the screen.
  Color tint = Color::White();
  bool additive = false;
};

/// Blends rasters into a frame, on the CPU or the GPU.
class Compositor {
 public:
  virtual ~Compositor() = default;

  /// Starts a black frame.
  virtual void Begin(PixelSize size) = 0;
  /// The raster must last until the frame ends.
  virtual void Draw(Raster& raster, const Blit& blit) = 0;
  /// Ends the frame. A compositor may hold its draws back until then; a second call does nothing.
  virtual void End() {}
};
