#include "host/software_compositor.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "host/pixman_support.h"

namespace {

constexpr int kScratchRows = 16;
constexpr int kMostThreads = 4;
constexpr float kPixelsWorthAThread = 100'000;

bool IsWhole(Vec2 point) { return point.x == std::floor(point.x) && point.y == std::floor(point.y); }

bool IsPixelForPixel(const Transform& transform) {
  return transform.xAxis == Vec2{1, 0} && transform.yAxis == Vec2{0, 1} && IsWhole(transform.origin);
}

/// The whole pixels that the blit can change.
Rect CoveredArea(const Bitmap& bitmap, const Blit& blit) {
  const Rect bounds = blit.toScreen.MapBounds({{}, bitmap.Size().AsVec2()});
  return blit.clip.Intersection({{std::floor(bounds.min.x), std::floor(bounds.min.y)},
                                 {std::ceil(bounds.max.x), std::ceil(bounds.max.y)}});
}

bool IsColored(Color tint) { return tint.r < 1 || tint.g < 1 || tint.b < 1; }

/// Whether the blit sets every pixel of the frame, whatever was there.
bool Hides(const Raster& raster, const Blit& blit, PixelSize frame) {
  return raster.opaque && !blit.additive && !IsColored(blit.tint) && blit.tint.a >= 1 &&
         IsPixelForPixel(blit.toScreen) && CoveredArea(raster.bitmap, blit) == Rect{{}, frame.AsVec2()};
}

/// Nothing for a tint that changes nothing.
PixmanImage MaskFor(Color tint) {
  if (!IsColored(tint) && tint.a >= 1) return nullptr;
  const auto channel = [](float value) {
    return static_cast<std::uint16_t>(std::clamp(value, 0.0f, 1.0f) * 0xffff);
  };
  const pixman_color_t color{channel(tint.r * tint.a), channel(tint.g * tint.a), channel(tint.b * tint.a),
                             channel(tint.a)};
  PixmanImage mask(pixman_image_create_solid_fill(&color));
  pixman_image_set_component_alpha(mask.get(), IsColored(tint));
  return mask;
}

/// Draws the part of the blit that lies in `area`. Calls for different areas may run at the same time.
void Composite(const Raster& raster, const Blit& blit, const Rect& area, Bitmap& frame,
               std::atomic<std::int64_t>& pixels) {
  const int left = static_cast<int>(area.min.x);
  const int top = static_cast<int>(area.min.y);
  const auto [width, height] = PixelSize::Of(area.Size());
  pixels += static_cast<std::int64_t>(width) * height;

  const bool plain = IsPixelForPixel(blit.toScreen);
  const PixmanImage source =
      ImageOver(raster.bitmap, plain && raster.opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8);
  SetSampling(source, blit.toScreen.Inverse() * Transform{.origin = area.min},
              plain ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR);
  const PixmanImage mask = MaskFor(blit.tint);
  const PixmanImage target = ImageOver(frame);

  if (blit.additive || !IsColored(blit.tint)) {
    pixman_image_composite32(blit.additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER, source.get(), mask.get(),
                             target.get(), 0, 0, 0, 0, left, top, width, height);
    return;
  }

  // In one pass, a coloured mask would also colour what shows through.
  const Bitmap scratch({width, std::min(height, kScratchRows)});
  const PixmanImage tinted = ImageOver(scratch);
  for (int y = 0; y < height; y += kScratchRows) {
    const int rows = std::min(kScratchRows, height - y);
    pixman_image_composite32(PIXMAN_OP_SRC, source.get(), mask.get(), tinted.get(), 0, y, 0, 0, 0, 0, width,
                             rows);
    pixman_image_composite32(PIXMAN_OP_OVER, tinted.get(), nullptr, target.get(), 0, 0, 0, 0, left, top + y,
                             width, rows);
  }
}

int BandCount(const Blit& blit, Vec2 size) {
  static const int threads =
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
  if (IsPixelForPixel(blit.toScreen)) return 1;
  return std::clamp(static_cast<int>(size.x * size.y / kPixelsWorthAThread), 1, threads);
}

}  // namespace

void SoftwareCompositor::Begin(PixelSize size) {
  if (frame.Size() != size) frame = Bitmap(size);
  held.clear();
  covered = false;
  ended = false;
}

void SoftwareCompositor::Draw(Raster& raster, const Blit& blit) {
  if (Hides(raster, blit, frame.Size())) {
    held.clear();
    covered = true;
  }
  held.push_back({&raster, blit});
}

void SoftwareCompositor::End() {
  if (std::exchange(ended, true)) return;
  if (!covered) {
    pixman_fill(frame.Pixels().data(), frame.Width(), 32, 0, 0, frame.Width(), frame.Height(), 0xff000000);
  }
  pixelsBlended = 0;
  for (const auto& [raster, blit] : held) Blend(*raster, blit);
  held.clear();
}

void SoftwareCompositor::Blend(const Raster& raster, const Blit& blit) {
  Rect area = CoveredArea(raster.bitmap, blit);
  if (area.IsEmpty()) return;

  std::atomic<std::int64_t> pixels = 0;
  {
    std::vector<std::jthread> helpers;
    for (int bands = BandCount(blit, area.Size()); bands > 1; --bands) {
      const float cut = area.min.y + std::ceil(area.Size().y / static_cast<float>(bands));
      helpers.emplace_back(
          [&, band = Rect{area.min, {area.max.x, cut}}] { Composite(raster, blit, band, frame, pixels); });
      area.min.y = cut;
    }
    Composite(raster, blit, area, frame, pixels);
  }
  pixelsBlended += pixels;
}
