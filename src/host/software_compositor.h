#pragma once

#include <cstdint>
#include <vector>

#include "host/compositor.h"

/// Composites with pixman into a bitmap of its own, at the end of the frame, leaving out whatever an opaque
/// blit over the whole frame hides. A large blit that is scaled or turned is shared among a few threads.
class SoftwareCompositor : public Compositor {
 public:
  void Begin(PixelSize size) override;
  void Draw(Raster& raster, const Blit& blit) override;
  void End() override;

  /// Complete once the frame has ended.
  const Bitmap& Frame() const { return frame; }
  /// The pixels that the last frame's blits went over, counted once for each blit.
  std::int64_t PixelsBlended() const { return pixelsBlended; }

 private:
  struct Held {
    const Raster* raster;
    Blit blit;
  };

  void Blend(const Raster& raster, const Blit& blit);

  Bitmap frame;
  std::vector<Held> held;
  bool covered = false;  ///< By one of the held blits, so that the frame need not be cleared.
  bool ended = true;
  std::int64_t pixelsBlended = 0;
};
