#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <pango/pangocairo.h>

#include "host/c_handle.h"
#include "platform/painter.h"

/// A text shaped and broken into lines, y down. Its lengths are in a unit of its own, `unit` canvas units
/// long, so that a few fonts serve every size.
struct SetText {
  /// Glyphs of one font from one run of the text.
  struct Piece {
    const TextRun* run;
    PangoGlyphItem* glyphs;
    float em;
    float capHeight;
    Vec2 pen;  ///< The left end of its baseline, from the upper left corner of the text.
    float width;
  };

  CHandle<PangoLayout, g_object_unref> layout;  ///< Owns the glyphs.
  std::vector<Piece> pieces;
  Vec2 size;
  float unit = 1;

  Vec2 CanvasSize() const { return size * unit; }
};

/// Shapes, wraps and measures texts with Pango.
class Typesetter : public TextMeasurer {
 public:
  Typesetter();

  Vec2 Measure(const TextBlock& text, std::optional<float> width) override;
  /// Shrinks the text until it fits in `room`, in canvas units. The result refers to the text's runs.
  SetText Fit(const TextBlock& text, Vec2 room);

 private:
  SetText Shape(const TextBlock& text);
  /// Breaks the lines at `width`, in the text's own unit, and places their pieces.
  void Break(SetText& set, const TextBlock& text, std::optional<float> width);
  /// The largest factor at which the wrapped text fits; leaves it broken for that factor.
  float WrapToFit(SetText& set, const TextBlock& text, Vec2 room, PangoWrapMode mode);
  /// In ems.
  float CapHeight(const TextStyle& style);

  CHandle<PangoContext, g_object_unref> context;
  std::map<std::tuple<std::string, int, bool>, float> capHeights;
};
