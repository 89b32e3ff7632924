/*
 * Turns each draw call into at most one blit: it skips what can't be seen, picks a size to
 * rasterise at, fetches the raster from the cache under a hash of content and size, and has
 * Composite map it to the screen. DrawPicture picks the size itself, panels and texts use
 * ChooseScale, and both ways ask HoldsSize, which builds on the counts of the frame before. Draws
 * belong between BeginFrame, which sets the screen size they are clipped to, and EndFrame.
 */
#include "host/renderer.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "host/panel_rasterizer.h"
#include "host/png_decoder.h"
#include "host/text_rasterizer.h"
#include "host/typesetter.h"
#include "platform/log.h"

namespace {

constexpr int kFramesToSettle = 3;
constexpr float kLongestRasterSide = 6144;
// Lengths from about 76 to 108 pixels share a range, since twice their log2 rounds to 13.
constexpr float kSizeRangesPerOctave = 2;
constexpr float kLeastOpacity = 1.0f / 255;
constexpr float kTolerance = 0.0001f;

/// Hashes values that have no padding.
template <class... Values>
RasterCache::Key KeyOf(const Values&... values) {
  RasterCache::Key key = 0;
  const auto mix = [&](const auto& value) {
    const std::string_view bytes(reinterpret_cast<const char*>(&value), sizeof(value));
    key = key * 0x9e3779b97f4a7c15 + std::hash<std::string_view>()(bytes);
  };
  (mix(values), ...);
  return key;
}

// The name alone tells pictures apart: two that share a name also share their rasters.
RasterCache::Key KeyOfName(const Picture& picture) { return std::hash<std::string>()(picture.name); }

bool AreClose(float a, float b) { return std::abs(a - b) <= kTolerance * std::abs(a); }

/// Pixels per unit along the object's own axes.
Vec2 ScaleOnScreen(const Placement& placement) {
  return {placement.toScreen.xAxis.Length(), placement.toScreen.yAxis.Length()};
}

bool IsShownAt(const Placement& placement, float scale) {
  const Vec2 shown = ScaleOnScreen(placement);
  return AreClose(scale, shown.x) && AreClose(scale, shown.y);
}

/// The factor, at most 1, that keeps a raster of this size within what a texture can hold.
float LimitFor(Vec2 size) { return std::min(1.0f, kLongestRasterSide / std::max(size.x, size.y)); }

// Both 149.4999 and 149.5001 become 150; adding an even half would send the first to 149.
Vec2 Rounded(Vec2 point) {
  // Centred boxes often lie on half pixels, where float noise must not decide.
  return {std::floor(point.x + 0.51f), std::floor(point.y + 0.51f)};
}

/// Moves an unturned box onto whole pixels, one for one.
Transform Snapped(const Transform& toScreen, Vec2 box) {
  if (std::abs(toScreen.xAxis.y) > kTolerance || std::abs(toScreen.yAxis.x) > kTolerance) return toScreen;
  const Vec2 direction{std::copysign(1.0f, toScreen.xAxis.x), std::copysign(1.0f, toScreen.yAxis.y)};
  return Transform::From(Rounded(toScreen.Map(box / 2) - box * direction / 2), 0, direction);
}

}  // namespace

Renderer::Renderer(Compositor& compositor, Motion motion)
    : compositor(compositor), motion(motion), typesetter(std::make_unique<Typesetter>()) {}

Renderer::~Renderer() = default;

void Renderer::BeginFrame(PixelSize size) {
  screenSize = size.AsVec2();
  compositor.Begin(size);
}

void Renderer::EndFrame() {
  // Must come before the cache's EndFrame: the software compositor draws its held blits only now,
  // and they point at rasters in the cache.
  compositor.End();
  cache.EndFrame();
  // Content that misses a frame is absent from the map it is next looked up in, so its count
  // starts again at 1.
  std::swap(framesHeld, framesHeldBefore);
  framesHeld.clear();
}

void Renderer::DrawPicture(const Picture& picture, const Placement& placement) {
  if (IsOutOfSight(placement, 0)) return;
  const Key name = KeyOfName(picture);
  const Vec2 onScreen = placement.rect.Size() * ScaleOnScreen(placement);
  if (HoldsSize(name, onScreen)) {
    const float limit = LimitFor(onScreen);
    Composite(PictureAt(picture, PixelSize::Of(onScreen * limit)), placement, limit == 1);
    return;
  }

  const Vec2 unscaled = placement.rect.Size() * placement.pixelsPerUnit;
  const auto range = [](float length) { return std::lround(std::log2(length) * kSizeRangesPerOctave); };
  // The first size met in a range serves the whole range from then on, so a growing picture is
  // resampled about once for each range and not once for each frame.
  const PixelSize size = standInSizes
                             .try_emplace(KeyOf(name, range(unscaled.x), range(unscaled.y)),
                                          PixelSize::Of(unscaled * LimitFor(unscaled)))
                             .first->second;
  Composite(PictureAt(picture, size), placement,
            IsShownAt(placement, placement.pixelsPerUnit) && size == PixelSize::Of(onScreen));
}

void Renderer::DrawPanel(const PanelStyle& style, const Placement& placement) {
  if (IsOutOfSight(placement, style.shadowBlur + std::abs(style.shadowDrop) + style.lipHeight)) return;
  const Key content = KeyOf(style);
  const float scale = ChooseScale(content, placement);
  const PixelSize box = PixelSize::Of(placement.rect.Size() * scale);
  Raster& raster = cache.Get(KeyOf(content, box, std::lround(scale / kTolerance)),
                             [&] { return RasterizePanel(style, box, scale); });
  Composite(raster, placement, IsShownAt(placement, scale));
}

void Renderer::DrawText(const TextBlock& text, const Placement& placement) {
  if (text.runs.empty() || IsOutOfSight(placement, text.runs.front().style.size)) return;
  const float scale = ChooseScale(text.hash, placement);
  const Vec2 room = placement.rect.Size();
  // Runs while the text is being rasterised, before the text itself enters the cache. The bitmaps
  // stay put meanwhile, because the cache drops nothing until EndFrame.
  const auto sprites = [this](const Picture& picture, PixelSize size) -> const Bitmap& {
    return PictureAt(picture, size).bitmap;
  };
  Raster& raster = cache.Get(KeyOf(text.hash, PixelSize::Of(room * 16), std::lround(scale / kTolerance)),
                             [&] { return RasterizeText(*typesetter, text, room, scale, sprites); });
  Composite(raster, placement, IsShownAt(placement, scale));
}

bool Renderer::HoldsSize(Key content, Vec2 sizeOnScreen) {
  if (motion == Motion::Still) return true;
  // Fine enough to tell a slow pulse from rest, and coarse enough to ignore the noise of a rotation.
  const Key key = KeyOf(content, PixelSize::Of(sizeOnScreen * 256));
  const auto before = framesHeldBefore.find(key);
  // Reads the count of the frame before, so content drawn twice in one frame counts once. A steady
  // size gives 1, 2, 3, and so holds from its third frame on.
  const int frames = before == framesHeldBefore.end() ? 1 : std::min(kFramesToSettle, before->second + 1);
  framesHeld[key] = frames;
  return frames == kFramesToSettle;
}

float Renderer::ChooseScale(Key content, const Placement& placement) {
  const Vec2 size = placement.rect.Size();
  const float shown = ScaleOnScreen(placement).x;
  const bool restsScaled = !AreClose(shown, placement.pixelsPerUnit) && IsShownAt(placement, shown) &&
                           HoldsSize(content, size * shown);
  const float scale = restsScaled ? shown : placement.pixelsPerUnit;
  // A side of 8192 pixels is cut to 6144 by a factor of 0.75; IsShownAt then fails in the caller,
  // and the raster is stretched to fit.
  return scale * LimitFor(size * scale);
}

// Caches two layers: the decoded picture under its name, and each resampled size under name and
// size. A hit on the second leaves the first untouched, so an original that no new size needs
// grows old and can be dropped.
Raster& Renderer::PictureAt(const Picture& picture, PixelSize size) {
  const Key name = KeyOfName(picture);
  const auto decode = [&] { return Raster(Decode(picture), {}); };
  const auto resample = [&] {
    return Raster(cache.Get(name, decode, RasterCache::Stay::Long).bitmap.Resampled(size), size);
  };
  return cache.Get(KeyOf(name, size), resample, RasterCache::Stay::Long);
}

Bitmap Renderer::Decode(const Picture& picture) {
  if (!picture.glyph.empty()) return RasterizeEmoji(*typesetter, picture.glyph, PixelSize::Of(picture.size));
  Bitmap bitmap = DecodePng(picture);
  if (!bitmap.IsEmpty()) return bitmap;

  // Only a picture of our own is a defect of the program.
  const auto report = picture.file.empty() ? Log::Warning : Log::Fault;
  report(fmt::format("The picture \"{}\" can't be decoded", picture.name));
  // Cached under the name like any other picture, so a failure isn't decoded and reported again in
  // each frame.
  return Bitmap({1, 1});
}

bool Renderer::IsOutOfSight(const Placement& placement, float reach) const {
  const float area = std::abs(placement.toScreen.Determinant());
  // The area test is a negation so that NaN counts as out of sight too. A flattened transform
  // would also have no inverse for the compositor to sample through.
  if (placement.tint.a < kLeastOpacity || placement.rect.IsEmpty() || !(area > kTolerance)) return true;
  const Vec2 margin{reach, reach};
  const Rect bounds =
      placement.toScreen.MapBounds({placement.rect.min - margin, placement.rect.max + margin});
  return !std::isfinite(bounds.Size().SquaredLength()) ||
         bounds.Intersection(placement.clip).Intersection({{}, screenSize}).IsEmpty();
}

void Renderer::Composite(Raster& raster, const Placement& placement, bool sharp) {
  if (raster.bitmap.IsEmpty()) return;
  const Rect& rect = placement.rect;
  const Vec2 box = raster.box.AsVec2();
  // Box pixels run down from the upper left corner, while object units run up: with 200 x 100
  // pixels over 100 x 50 units, the point (200, 100) lands on the rectangle's lower right corner.
  const Transform boxToObject{
      {rect.Size().x / box.x, 0}, {0, -rect.Size().y / box.y}, {rect.min.x, rect.max.y}};
  const Transform flip{{1, 0}, {0, -1}, {0, screenSize.y}};
  const Transform boxToScreen = flip * placement.toScreen * boxToObject;
  const Rect clip = flip.MapBounds(placement.clip.Intersection({{}, screenSize}));

  // The box is snapped before the offset is applied, so it is the box that lands on whole pixels,
  // whatever a shadow adds around it. The clip is rounded because the software compositor takes
  // its edges for whole pixels.
  compositor.Draw(raster,
                  {(sharp ? Snapped(boxToScreen, box) : boxToScreen) * Transform{.origin = raster.offset},
                   {Rounded(clip.min), Rounded(clip.max)},
                   placement.tint,
                   placement.additive});
}
