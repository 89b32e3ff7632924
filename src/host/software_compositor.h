#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "host/compositor.h"

/// Composites with pixman into a bitmap of its own, at the end of the frame, leaving out whatever an opaque
/// blit over the whole frame hides. A few threads share the frame, each drawing a band of its rows.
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

  /// Draws every held blit, in order, within these rows. Calls for different rows may run at the same time.
  void BlendRows(int top, int bottom, std::atomic<std::int64_t>& pixels);

  Bitmap frame;
  std::vector<Held> held;
  std::vector<float> costUpTo;  ///< For each row, what drawing the rows above it costs.
  bool covered = false;         ///< By one of the held blits, so that the frame need not be cleared.
  bool ended = true;
  std::int64_t pixelsBlended = 0;
};
