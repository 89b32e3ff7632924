/*
 * Turns text laid out by the typesetter into pixels with Cairo. RasterizeText fits a text into its
 * room, finds the rectangle its ink covers and allocates a bitmap for that alone; RasterizeEmoji
 * centres a glyph in a bitmap of the given size. Both end in Draw, which paints letters in layers
 * and then emoji and inline pictures. The set text owns the glyphs but points into the caller's
 * TextBlock, so both must live until Draw returns.
 */
#include "host/text_rasterizer.h"

#include <algorithm>

#include "host/cairo_support.h"
#include "host/typesetter.h"

namespace {

constexpr float kStrikeWidth = 0.08f;     // in ems
constexpr float kCurveTolerance = 0.15f;  // in pixels

using Piece = SetText::Piece;

bool IsEmoji(const Piece& piece) {
  const CHandle<PangoFontDescription, pango_font_description_free> font(
      pango_font_describe(piece.glyphs->item->analysis.font));
  // Goes by the font that Pango chose for the glyphs, not by the characters, so emoji that came
  // from a fallback font are found too.
  return std::string_view(pango_font_description_get_family(font.get())).ends_with("Emoji");
}

Rect SpriteBounds(const Piece& piece) {
  // Centred on the middle of the capitals: with an em of 100 and capitals 70 high, the picture
  // reaches from 85 above the baseline to 15 below it.
  return Rect::Around(piece.pen + Vec2{piece.width, -piece.capHeight} / 2, {piece.width, piece.em});
}

Rect GlyphBounds(const Piece& piece) {
  PangoRectangle ink;
  pango_glyph_string_extents(piece.glyphs->glyphs, piece.glyphs->item->analysis.font, &ink, nullptr);
  const auto point = [&](int x, int y) {
    // Pango counts in whole numbers, PANGO_SCALE to a unit, from the pen with y down, so ink above
    // the baseline has a negative y.
    return piece.pen + Vec2{static_cast<float>(x), static_cast<float>(y)} / PANGO_SCALE;
  };
  return {point(ink.x, ink.y), point(ink.x + ink.width, ink.y + ink.height)};
}

Rect Union(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// All that the piece draws on, with its outline, strike and shadow.
Rect InkBounds(const Piece& piece) {
  if (piece.run->sprite) return SpriteBounds(piece);
  const TextStyle& style = piece.run->style;
  // The strike runs the whole width at the height of the capitals' middle, where the glyphs alone
  // may have no ink, as with a full stop.
  const Rect capitals{piece.pen - Vec2{0, piece.capHeight}, piece.pen + Vec2{piece.width, 0}};
  const Rect ink = Union(GlyphBounds(piece), capitals);
  const float outline = style.outlineWidth * piece.em;
  // The shadow moves only vertically. With an outline of 0.05, a drop of 0.1 and an em of 100, the
  // reach is 5 sideways and 15 up and down.
  const Vec2 reach{outline, outline + std::abs(style.shadowDrop) * piece.em};
  return {ink.min - reach, ink.max + reach};
}

void ShowGlyphs(cairo_t* cairo, const Piece& piece) {
  cairo_move_to(cairo, piece.pen.x, piece.pen.y);
  pango_cairo_show_glyph_string(cairo, piece.glyphs->item->analysis.font, piece.glyphs->glyphs);
  // Drops the point that cairo_move_to set, so that it doesn't carry over into the next path.
  cairo_new_path(cairo);
}

/// The letters of a piece as a path, which each of their three layers draws.
class Letters {
 public:
  Letters(cairo_t* cairo, const Piece& piece) : cairo(cairo), piece(&piece), style(&piece.run->style) {
    cairo_move_to(cairo, piece.pen.x, piece.pen.y);
    pango_cairo_glyph_string_path(cairo, piece.glyphs->item->analysis.font, piece.glyphs->glyphs);
    // Copied because filling or stroking uses up the current path, and each layer needs it again.
    path.reset(cairo_copy_path(cairo));
    cairo_new_path(cairo);
  }

  void DrawShadow() const {
    if (style->shadow.a == 0) return;
    // In a group, so that the shadow is no darker where the letters and their outline overlap.
    cairo_push_group_with_content(cairo, CAIRO_CONTENT_ALPHA);
    // The copied path is in user coordinates, so moving the origin moves the letters. Popping the
    // group restores the old origin.
    cairo_translate(cairo, 0, style->shadowDrop * piece->em);
    SetColor(cairo, Color::Black());
    if (HasOutline()) Stroke();
    Fill();
    const CHandle<cairo_pattern_t, cairo_pattern_destroy> silhouette(cairo_pop_group(cairo));
    SetColor(cairo, Faded(style->shadow));
    // The silhouette is solid, so the shadow's transparency is applied just once, through the
    // mask.
    cairo_mask(cairo, silhouette.get());
  }

  void DrawOutline() const {
    if (!HasOutline()) return;
    SetColor(cairo, Faded(style->outline));
    Stroke();
  }

  void DrawFace() const {
    if (style->gradient.a > 0) {
      SetGradient(cairo, style->color, piece->pen.y - piece->capHeight, Faded(style->gradient), piece->pen.y);
    } else {
      SetColor(cairo, style->color);
    }
    Fill();
  }

 private:
  bool HasOutline() const { return style->outline.a > 0 && style->outlineWidth > 0; }
  // Multiplies the alphas, so that outline and shadow fade with the text: 0.5 on a text of 0.5
  // gives 0.25.
  Color Faded(Color color) const { return color.WithAlpha(color.a * style->color.a); }

  void TraceStrike() const {
    if (!piece->run->struckThrough) return;
    const float thickness = kStrikeWidth * piece->em;
    // Centred on half the height of the capitals: with an em of 100 and capitals of 70, the bar is
    // 8 thick and lies 31 to 39 above the baseline.
    cairo_rectangle(cairo, piece->pen.x, piece->pen.y - (piece->capHeight + thickness) / 2, piece->width,
                    thickness);
  }

  void Fill() const {
    cairo_append_path(cairo, path.get());
    cairo_fill(cairo);
    TraceStrike();  // apart, since it may wind against the letters
    cairo_fill(cairo);
  }

  void Stroke() const {
    cairo_append_path(cairo, path.get());
    TraceStrike();
    // A stroke lies half on each side of its path, so twice the width puts the full outline
    // outside. The face is then drawn over the inner half.
    cairo_set_line_width(cairo, 2 * style->outlineWidth * piece->em);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
  }

  cairo_t* cairo;
  const Piece* piece;
  const TextStyle* style;
  CHandle<cairo_path_t, cairo_path_destroy> path;
};

void DrawSprite(cairo_t* cairo, const Piece& piece, const Transform& toBitmap, const SpriteSource& sprites) {
  const Rect bounds = toBitmap.MapBounds(SpriteBounds(piece));
  const CairoSurface sprite = SurfaceOver(sprites(*piece.run->sprite, PixelSize::Of(bounds.Size())));
  cairo_save(cairo);
  cairo_identity_matrix(cairo);
  // The picture is made at its final pixel size and set on whole pixels without a scale, so it
  // isn't resampled and blurred.
  cairo_set_source_surface(cairo, sprite.get(), std::round(bounds.min.x), std::round(bounds.min.y));
  cairo_paint_with_alpha(cairo, piece.run->style.color.a);
  cairo_restore(cairo);
}

void Draw(Bitmap& bitmap, const SetText& set, const Transform& toBitmap, const SpriteSource& sprites) {
  const CairoContext context = DrawOn(bitmap);
  cairo_t* cairo = context.get();
  cairo_set_tolerance(cairo, kCurveTolerance);
  cairo_translate(cairo, toBitmap.origin.x, toBitmap.origin.y);
  // Only the scale is taken over, so the transform must not rotate.
  cairo_scale(cairo, toBitmap.xAxis.x, toBitmap.yAxis.y);

  std::vector<Letters> letters;
  std::vector<const Piece*> pictures;
  for (const Piece& piece : set.pieces) {
    if (piece.run->sprite || IsEmoji(piece)) {
      pictures.push_back(&piece);
    } else {
      letters.emplace_back(cairo, piece);
    }
  }
  // Layer by layer over all pieces, so that the shadow or outline of one piece doesn't cover the
  // face of its neighbour.
  for (const auto layer : {&Letters::DrawShadow, &Letters::DrawOutline, &Letters::DrawFace}) {
    for (const Letters& piece : letters) (piece.*layer)();
  }
  for (const Piece* piece : pictures) {
    if (piece->run->sprite) {
      DrawSprite(cairo, *piece, toBitmap, sprites);
    } else {
      SetColor(cairo, Color::White());
      ShowGlyphs(cairo, *piece);
    }
  }
}

/// The share of the spare room that lies left of the text and above it.
Vec2 Alignment(const TextBlock& text) {
  // Relies on the enumerators being 0, 1 and 2 in the order start, middle, end, which gives 0, 0.5
  // and 1.
  return Vec2{static_cast<float>(text.horizontal), static_cast<float>(text.vertical)} / 2;
}

}  // namespace

Raster RasterizeText(Typesetter& typesetter, const TextBlock& text, Vec2 room, float scale,
                     const SpriteSource& sprites) {
  const PixelSize box = PixelSize::Of(room * scale);
  const SetText set = typesetter.Fit(text, room);
  // A text without pieces still reports the box that it would have taken up.
  if (set.pieces.empty()) return {Bitmap(), box};

  const float zoom = set.unit * scale;
  // A centred text 120 pixels wide in a box of 200 starts at 40.
  Transform toBox = Transform::From((box.AsVec2() - set.size * zoom) * Alignment(text), 0, {zoom, zoom});
  const float baseline = toBox.Map(set.pieces.front().pen).y;
  toBox.origin.y += std::round(baseline) - baseline;  // letters that stand on a pixel's edge look sharp

  Rect ink = InkBounds(set.pieces.front());
  for (const Piece& piece : set.pieces) ink = Union(ink, InkBounds(piece));
  ink = toBox.MapBounds(ink);
  // Whole pixels, so that the rounded baseline stays sharp, with a margin for smoothed edges. Ink
  // from 10.3 to 20.6 gives a corner of 9 and a size of 13.6 before rounding.
  const Vec2 corner{std::floor(ink.min.x) - 1, std::floor(ink.min.y) - 1};

  Bitmap bitmap(PixelSize::Of(ink.max - corner + Vec2{2, 2}));
  // First maps into the box, then moves the ink's corner to the bitmap's origin.
  Draw(bitmap, set, Transform{.origin = -corner} * toBox, sprites);
  return {std::move(bitmap), box, corner};
}

Bitmap RasterizeEmoji(Typesetter& typesetter, const std::string& emoji, PixelSize size) {
  constexpr Vec2 kAmpleRoom{1000, 1000};
  const TextBlock text{.runs = {{.text = emoji, .style = {.family = "Noto Color Emoji"}}}};
  const SetText set = typesetter.Fit(text, kAmpleRoom);
  Bitmap bitmap(size);
  if (set.pieces.empty()) return bitmap;

  const Rect ink = GlyphBounds(set.pieces.front());
  // An ink width of zero would make the zoom below a division by zero.
  if (ink.IsEmpty()) return bitmap;
  // By width alone: a flag leaves the top and the foot of its glyph's square empty.
  const float zoom = size.AsVec2().x / ink.Size().x;
  // No sprite source is needed, since the only run holds text.
  Draw(bitmap, set, Transform::From(size.AsVec2() / 2 - ink.Center() * zoom, 0, {zoom, zoom}), {});
  return bitmap;
}
