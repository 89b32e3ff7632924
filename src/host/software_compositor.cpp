#include "host/software_compositor.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <thread>
#include <utility>

#include "host/pixman_support.h"

namespace {

constexpr int kScratchRows = 16;
constexpr int kMostThreads = 8;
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

/// The span of x that a raster turned by `toScreen` can reach between two rows, the pixel that bilinear
/// filtering adds at each edge included. Empty where it reaches none of them.
std::pair<float, float> ColumnsReached(PixelSize raster, const Transform& toScreen, float top, float bottom) {
  const Vec2 size = raster.AsVec2();
  const std::array corners{toScreen.Map({-1, -1}), toScreen.Map({size.x + 1, -1}),
                           toScreen.Map({size.x + 1, size.y + 1}), toScreen.Map({-1, size.y + 1})};
  float from = std::numeric_limits<float>::infinity();
  float to = -from;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i];
    const Vec2 b = corners[(i + 1) % corners.size()];
    // The part of the edge between the two rows.
    float enters = 0;
    float leaves = 1;
    if (a.y == b.y) {
      if (a.y < top || a.y > bottom) continue;
    } else {
      const float atTop = (top - a.y) / (b.y - a.y);
      const float atBottom = (bottom - a.y) / (b.y - a.y);
      enters = std::max(enters, std::min(atTop, atBottom));
      leaves = std::min(leaves, std::max(atTop, atBottom));
      if (enters > leaves) continue;
    }
    for (const float t : {enters, leaves}) {
      const float x = a.x + (b.x - a.x) * t;
      from = std::min(from, x);
      to = std::max(to, x);
    }
  }
  return {from, to};
}

/// Draws the part of the blit that lies in `area`. Calls for different areas may run at the same time.
void Composite(const Raster& raster, const Blit& blit, const Rect& area, Bitmap& frame,
               std::atomic<std::int64_t>& pixels) {
  const int left = static_cast<int>(area.min.x);
  const int top = static_cast<int>(area.min.y);
  const auto [width, height] = PixelSize::Of(area.Size());

  const bool plain = IsPixelForPixel(blit.toScreen);
  const PixmanImage source =
      ImageOver(raster.bitmap, plain && raster.opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8);
  // Where the area starts in what pixman samples. Pixman keeps to its slow paths for any transform, a shift
  // included.
  int sourceLeft = 0;
  int sourceTop = 0;
  if (plain) {
    sourceLeft = left - static_cast<int>(blit.toScreen.origin.x);
    sourceTop = top - static_cast<int>(blit.toScreen.origin.y);
  } else {
    // Sampled from the same corner however the blit is shared out, so that the threads leave no trace.
    const Vec2 corner = CoveredArea(raster.bitmap, blit).min;
    sourceLeft = left - static_cast<int>(corner.x);
    sourceTop = top - static_cast<int>(corner.y);
    SetSampling(source, blit.toScreen.Inverse() * Transform{.origin = corner}, PIXMAN_FILTER_BILINEAR);
  }
  const PixmanImage mask = MaskFor(blit.tint);
  const PixmanImage target = ImageOver(frame);

  // In one pass, a coloured mask would also colour what shows through.
  const bool tinted = !blit.additive && IsColored(blit.tint);
  const Bitmap scratch(tinted ? PixelSize{width, std::min(height, kScratchRows)} : PixelSize{});
  const PixmanImage tintedRows = tinted ? ImageOver(scratch) : nullptr;
  // A turned raster leaves much of its bounding box untouched: a few rows at a time, only what it reaches.
  const bool turned = blit.toScreen.xAxis.y != 0 || blit.toScreen.yAxis.x != 0;
  const int rowsAtOnce = tinted || turned ? kScratchRows : height;

  for (int y = 0; y < height; y += rowsAtOnce) {
    const int rows = std::min(rowsAtOnce, height - y);
    int x = 0;
    int columns = width;
    if (turned) {
      const auto [from, to] = ColumnsReached(raster.bitmap.Size(), blit.toScreen, static_cast<float>(top + y),
                                             static_cast<float>(top + y + rows));
      if (!(from <= to)) continue;
      x = std::max(0, static_cast<int>(std::floor(from)) - left);
      columns = std::min(width, static_cast<int>(std::ceil(to)) - left) - x;
      if (columns <= 0) continue;
    }
    pixels += static_cast<std::int64_t>(columns) * rows;
    if (!tinted) {
      pixman_image_composite32(blit.additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER, source.get(), mask.get(),
                               target.get(), sourceLeft + x, sourceTop + y, 0, 0, left + x, top + y, columns,
                               rows);
    } else {
      pixman_image_composite32(PIXMAN_OP_SRC, source.get(), mask.get(), tintedRows.get(), sourceLeft + x,
                               sourceTop + y, 0, 0, 0, 0, columns, rows);
      pixman_image_composite32(PIXMAN_OP_OVER, tintedRows.get(), nullptr, target.get(), 0, 0, 0, 0, left + x,
                               top + y, columns, rows);
    }
  }
}

/// Roughly what a pixel of the blit costs, against one drawn pixel for pixel. Pixman turns a raster several
/// times slower than it scales one.
float CostOfAPixel(const Blit& blit) {
  if (IsPixelForPixel(blit.toScreen)) return 1;
  return blit.toScreen.xAxis.y != 0 || blit.toScreen.yAxis.x != 0 ? 8 : 2;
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

  // Each thread draws every blit in turn, within a band of rows of its own; the bands cost about the same.
  const int height = frame.Height();
  costUpTo.assign(static_cast<std::size_t>(height) + 1, 0);
  for (const auto& [raster, blit] : held) {
    const Rect area = CoveredArea(raster->bitmap, blit);
    if (area.IsEmpty()) continue;
    const float costOfARow = area.Size().x * CostOfAPixel(blit);
    costUpTo[static_cast<std::size_t>(area.min.y) + 1] += costOfARow;
    if (area.max.y < static_cast<float>(height)) {
      costUpTo[static_cast<std::size_t>(area.max.y) + 1] -= costOfARow;
    }
  }
  float costOfARow = 0;
  for (int row = 1; row <= height; ++row) {
    costOfARow += costUpTo[row];
    costUpTo[row] = costUpTo[row - 1] + costOfARow;
  }
  static const int threads =
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
  const int bands = std::clamp(static_cast<int>(costUpTo.back() / kPixelsWorthAThread), 1, threads);

  std::atomic<std::int64_t> pixels = 0;
  {
    std::vector<std::jthread> helpers;
    int top = 0;
    for (int band = 1; band <= bands; ++band) {
      const float share = costUpTo.back() * static_cast<float>(band) / static_cast<float>(bands);
      const int bottom = band == bands
                             ? height
                             : static_cast<int>(std::lower_bound(costUpTo.begin(), costUpTo.end(), share) -
                                                costUpTo.begin());
      if (bottom <= top) continue;
      if (band == bands) {
        BlendRows(top, bottom, pixels);
      } else {
        helpers.emplace_back([this, top, bottom, &pixels] { BlendRows(top, bottom, pixels); });
      }
      top = bottom;
    }
  }
  pixelsBlended = pixels;
  held.clear();
}

void SoftwareCompositor::BlendRows(int top, int bottom, std::atomic<std::int64_t>& pixels) {
  const int width = frame.Width();
  if (!covered) pixman_fill(frame.Pixels().data(), width, 32, 0, top, width, bottom - top, 0xff000000);
  const Rect rows{{0, static_cast<float>(top)}, {static_cast<float>(width), static_cast<float>(bottom)}};
  for (const auto& [raster, blit] : held) {
    const Rect area = CoveredArea(raster->bitmap, blit).Intersection(rows);
    if (!area.IsEmpty()) Composite(*raster, blit, area, frame, pixels);
  }
}
