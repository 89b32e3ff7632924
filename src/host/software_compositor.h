#pragma once

#include "host/compositor.h"

/// Composites with pixman into a bitmap of its own. A large blit that is scaled or turned is shared among
/// a few threads.
class SoftwareCompositor : public Compositor {
 public:
  void Begin(PixelSize size) override;
  void Draw(Raster& raster, const Blit& blit) override;

  const Bitmap& Frame() const { return frame; }

 private:
  Bitmap frame;
};
