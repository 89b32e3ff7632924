/*
 * Paints a panel's background into a bitmap: a soft shadow, a lip below the face, the face's
 * gradient, its gloss and its rim. `RasterizePanel` scales the style to pixels, works out the
 * margins the shadow needs, and draws a panel just wide enough for its two ends. `DrawHalo` writes
 * the shadow straight into the pixels, Cairo paints the body over it, and `Widened` then stretches
 * the result to full width by repeating one column.
 */
#include "host/panel_rasterizer.h"

#include <algorithm>
#include <cmath>

#include "host/cairo_support.h"

namespace {

/// A rounded rectangle in pixels, y down.
struct Shape {
  Rect rect;
  float radius;

  Shape Lowered(float drop) const { return {{rect.min + Vec2{0, drop}, rect.max + Vec2{0, drop}}, radius}; }
  Shape Lengthened(float length) const { return {{rect.min, rect.max + Vec2{0, length}}, radius}; }
  Shape Inset(float inset) const {
    // The radius shrinks along with the rectangle, which keeps the inner corners concentric with
    // the outer ones.
    return {{rect.min + Vec2{inset, inset}, rect.max - Vec2{inset, inset}}, std::max(0.0f, radius - inset)};
  }

  /// From the edge; negative inside.
  float DistanceTo(Vec2 point) const {
    const Vec2 fromCenter = point - rect.Center();
    // Measures from the centre of the nearest corner's arc. For a 100 by 40 shape of radius 10,
    // the middle of the top edge gives x = -40 and y = 10, hence 10 - 10 = 0; the rectangle's own
    // corner gives 10 and 10, hence about 4.1 outside.
    const float x = std::abs(fromCenter.x) - rect.Size().x / 2 + radius;
    const float y = std::abs(fromCenter.y) - rect.Size().y / 2 + radius;
    return (x > 0 && y > 0 ? Vec2{x, y}.Length() : std::max(x, y)) - radius;
  }

  void Trace(cairo_t* cairo) const {
    constexpr double kQuarter = std::numbers::pi / 2;
    // Without a new sub-path, Cairo would join the first arc by a line to an outline traced
    // before, as the rim has. The straight sides come from that same joining between the arcs.
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, rect.max.x - radius, rect.min.y + radius, radius, -kQuarter, 0);
    cairo_arc(cairo, rect.max.x - radius, rect.max.y - radius, radius, 0, kQuarter);
    cairo_arc(cairo, rect.min.x + radius, rect.max.y - radius, radius, kQuarter, 2 * kQuarter);
    cairo_arc(cairo, rect.min.x + radius, rect.min.y + radius, radius, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cairo);
  }
};

std::uint32_t Premultiplied(Color color) {
  const auto byte = [&](float value) {
    return static_cast<std::uint32_t>(std::lround(value * color.a * 255));
  };
  // Components must lie within 0 to 1, or a byte would spill into its neighbour.
  return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

/// Half as strong at the shape's edge as within it, and gone `blur` pixels beyond.
void DrawHalo(Bitmap& bitmap, const Shape& shape, Color color, float blur) {
  for (int y = 0; y < bitmap.Height(); ++y) {
    const std::span<std::uint32_t> row = bitmap.Row(y);
    // Only the left half is computed and mirrored, which relies on the shape being centred across
    // the bitmap. Rounding up includes the middle column of an odd width.
    for (int x = 0; x < (bitmap.Width() + 1) / 2; ++x) {
      const float distance = shape.DistanceTo({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      const float t = std::clamp(0.5f - distance / (2 * blur), 0.0f, 1.0f);
      // A smooth step: at the edge t is 0.5, and 0.25 * 2 gives half the alpha. `blur` must be
      // above zero for the division before it.
      row[x] = row[row.size() - 1 - x] = Premultiplied(color.WithAlpha(color.a * t * t * (3 - 2 * t)));
    }
  }
}

void DrawBody(cairo_t* cairo, const PanelStyle& style, const Shape& face, float lipHeight, float scale) {
  const float top = face.rect.min.y;
  const float bottom = face.rect.max.y;

  // Each replaces what lies below it, so that nothing of the panel shows through a glassy face.
  cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
  if (lipHeight > 0) {
    // A lowered copy of the face, of which the face painted next leaves only the lower strip.
    face.Lowered(lipHeight).Trace(cairo);
    SetColor(cairo, style.lip);
    cairo_fill(cairo);
  }
  face.Trace(cairo);
  SetGradient(cairo, style.top, top, style.bottom, bottom);
  cairo_fill(cairo);
  cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);

  if (style.gloss > 0) {
    face.Trace(cairo);
    SetGradient(cairo, Color::White(style.gloss), top, Color::White(0), face.rect.Center().y);
    cairo_fill(cairo);
  }
  if (style.rimWidth > 0) {
    face.Trace(cairo);
    const Shape inner = face.Inset(std::max(1.0f, std::round(style.rimWidth * scale)));
    if (!inner.rect.IsEmpty()) inner.Trace(cairo);
    // With two nested outlines, the even-odd rule fills just the ring between them. If the rim
    // leaves no inside, there is one outline and the whole face is filled.
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    SetGradient(cairo, style.rimTop, top, style.rimBottom, bottom);
    cairo_fill(cairo);
  }
}

/// Repeats the middle column.
Bitmap Widened(Bitmap narrow, int extraColumns) {
  if (extraColumns == 0) return narrow;
  Bitmap wide({narrow.Width() + extraColumns, narrow.Height()});
  const int middle = narrow.Width() / 2;
  for (int y = 0; y < wide.Height(); ++y) {
    const std::span<const std::uint32_t> row = narrow.Row(y);
    // Ten columns with five extra become columns 0 to 4, five copies of column 5, then columns 5
    // to 9.
    auto out = std::ranges::copy(row.first(middle), wide.Row(y).begin()).out;
    out = std::fill_n(out, extraColumns, row[middle]);
    std::ranges::copy(row.subspan(middle), out);
  }
  return wide;
}

}  // namespace

Raster RasterizePanel(const PanelStyle& style, PixelSize box, float scale) {
  const Vec2 size = box.AsVec2();
  // Opposite corners can't overlap: a box of 100 by 30 limits a radius of 20 to 15.
  const float radius = std::min({style.radius * scale, size.x / 2, size.y / 2});
  const float lipHeight = style.lip.a > 0 ? std::round(style.lipHeight * scale) : 0;
  const bool hasHalo = style.shadow.a > 0;
  // The lower limit keeps `DrawHalo` from dividing by zero.
  const float blur = hasHalo ? std::max(0.5f, style.shadowBlur * scale) : 0;
  const float drop = hasHalo ? style.shadowDrop * scale : 0;

  // All columns between the two ends are alike, so only the ends are drawn.
  const float end = std::ceil(std::max({radius, blur, style.rimWidth * scale})) + 2;
  // With ends of 22, a box 400 wide is drawn at 44 and widened by 356; one narrower than 44 is
  // drawn whole.
  const float width = std::min(size.x, 2 * end);
  // The drop moves the shadow down, so a blur of 12 and a drop of 4 need 8 pixels above and 16
  // below, besides the lip.
  const Vec2 margin{std::ceil(blur), std::ceil(std::max(0.0f, blur - drop))};
  const float below = lipHeight + std::ceil(std::max(0.0f, blur + drop));
  const Shape face{{margin, margin + Vec2{width, size.y}}, radius};

  Bitmap ends(PixelSize::Of(face.rect.max + Vec2{margin.x, below}));
  // The shadow belongs to face and lip together. It comes first because it overwrites the pixels
  // instead of blending with them.
  if (hasHalo) DrawHalo(ends, face.Lengthened(lipHeight).Lowered(drop), style.shadow, blur);
  DrawBody(DrawOn(ends).get(), style, face, lipHeight, scale);
  return {Widened(std::move(ends), static_cast<int>(size.x - width)), box, -margin};
}
