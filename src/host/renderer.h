#pragma once

#include <memory>
#include <unordered_map>

#include "host/compositor.h"
#include "host/raster_cache.h"
#include "platform/painter.h"

class Typesetter;

/// The painter of the window and of screenshots. It rasterises each picture, panel and text once, and hands
/// the rasters to a compositor. What holds its size on the screen is drawn pixel for pixel; what is growing
/// or shrinking is stretched from a raster of its unscaled size.
class Renderer : public Painter {
 public:
  enum class Motion {
    Moving,  ///< One frame follows another.
    Still,   ///< Each frame stands alone, so everything counts as holding its size.
  };

  // The lobby, the fullest screen, keeps about 90 MB at 1280x720; more would take the game past 250 MB.
  static constexpr std::size_t kCacheBudget = 96 << 20;

  explicit Renderer(Compositor& compositor, Motion motion = Motion::Moving);
  ~Renderer() override;

  void BeginFrame(PixelSize size);
  void EndFrame();

  void DrawPicture(const Picture& picture, const Placement& placement) override;
  void DrawPanel(const PanelStyle& style, const Placement& placement) override;
  void DrawText(const TextBlock& text, const Placement& placement) override;

  const RasterCache& Cache() const { return cache; }

 private:
  using Key = RasterCache::Key;

  /// Whether the last few frames have all drawn this content at this size.
  bool HoldsSize(Key content, Vec2 sizeOnScreen);
  /// The pixels per unit at which to rasterise a panel or a text.
  float ChooseScale(Key content, const Placement& placement);
  Raster& PictureAt(const Picture& picture, PixelSize size);
  Bitmap Decode(const Picture& picture);
  bool IsOutOfSight(const Placement& placement, float reach) const;
  /// `sharp` says that the raster was made for the size that the rectangle has on the screen.
  void Composite(Raster& raster, const Placement& placement, bool sharp);

  Compositor& compositor;
  Motion motion;
  std::unique_ptr<Typesetter> typesetter;
  RasterCache cache{kCacheBudget};
  Vec2 screenSize;
  std::unordered_map<Key, int> framesHeld;
  std::unordered_map<Key, int> framesHeldBefore;
  /// For each picture and range of sizes, the one size at which it is rasterised while its size changes.
  std::unordered_map<Key, PixelSize> standInSizes;
};
