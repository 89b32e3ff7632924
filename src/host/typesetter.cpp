/*
 * Lays out text with Pango and shrinks it to fit a room. Shape joins the runs into one layout,
 * Break splits it into lines and places their pieces, Measure reports the resulting size, and Fit
 * looks for the factor at which it fits. Lengths within a SetText are in its own unit, so
 * shrinking a finished layout changes only `unit`. The pieces point into the layout and the
 * caller's runs, and each Break replaces them.
 */
#include "host/typesetter.h"

#include <algorithm>

namespace {

constexpr float kReferenceEm = 100;
constexpr float kLineHeight = 1.1f;  // in ems, with the capitals in its middle
constexpr float kLineGap = 0.1f;
constexpr float kSlack = 0.25f;  // canvas units: a text must fit the size that was measured for it
constexpr float kSmallestWithWholeWords = 0.6f;
constexpr int kFitSteps = 6;
constexpr std::string_view kSpritePlaceholder = "\uFFFC";

using FontDescription = CHandle<PangoFontDescription, pango_font_description_free>;

int ToPango(float length) { return pango_units_from_double(std::clamp(length, -1e6f, 1e6f)); }
float FromPango(int length) { return static_cast<float>(length) / PANGO_SCALE; }

// Shape and RunAt both go through this, so a picture counts for the placeholder's three bytes in
// both and the offsets agree.
std::string_view TextOf(const TextRun& run) { return run.sprite ? kSpritePlaceholder : run.text; }

FontDescription Describe(const TextStyle& style, float em) {
  FontDescription font(pango_font_description_new());
  pango_font_description_set_family(font.get(), std::string(style.family).c_str());
  pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(style.weight));
  pango_font_description_set_style(font.get(), style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_font_description_set_absolute_size(font.get(), ToPango(std::max(1.0f, em)));
  return font;
}

std::vector<PangoAttribute*> AttributesOf(const TextRun& run, float em, std::size_t index) {
  std::vector<PangoAttribute*> attributes{pango_attr_font_desc_new(Describe(run.style, em).get()),
                                          // Never drawn: differing colours keep Pango from joining two runs.
                                          pango_attr_foreground_new(static_cast<guint16>(index), 0, 0),
                                          pango_attr_insert_hyphens_new(false)};
  if (run.sprite) {
    // Stands on the baseline, one em high, and keeps the picture's proportions: one twice as wide
    // as high takes 200 by 100 at an em of 100.
    const PangoRectangle box{0, -ToPango(em), ToPango(em * run.sprite->size.x / run.sprite->size.y),
                             ToPango(em)};
    attributes.push_back(pango_attr_shape_new(&box, &box));
  } else if (run.monospace > 0) {
    // Without ligatures each letter keeps a glyph of its own to be centred in a cell. Monospace
    // takes precedence over letter spacing.
    attributes.push_back(pango_attr_font_features_new("kern=0,liga=0"));
  } else if (run.style.letterSpacing != 0) {
    attributes.push_back(pango_attr_letter_spacing_new(ToPango(run.style.letterSpacing * em)));
  }
  return attributes;
}

// Finds a run by byte offset: with runs "abc" and "de", byte 3 is in the second. An offset at the
// end of the text, as on an empty last line, gets the last run, so there must be at least one.
const TextRun& RunAt(const TextBlock& text, std::size_t byte) {
  for (const TextRun& run : text.runs) {
    if (byte < TextOf(run).size()) return run;
    byte -= TextOf(run).size();
  }
  return text.runs.back();
}

/// Centres each glyph in a cell of that width.
void SpaceEvenly(PangoGlyphString& glyphs, int cell) {
  for (PangoGlyphInfo& glyph : std::span(glyphs.glyphs, glyphs.num_glyphs)) {
    // Glyphs without width, such as combining marks, belong to a neighbour and get no cell.
    if (glyph.geometry.width == 0) continue;
    // A glyph 400 wide in a cell of 600 moves right by 100. A second pass changes nothing, since
    // the width then equals the cell.
    glyph.geometry.x_offset += (cell - glyph.geometry.width) / 2;
    glyph.geometry.width = cell;
  }
}

float ShareBefore(HorizontalAlign align) {
  return align == HorizontalAlign::Left ? 0 : align == HorizontalAlign::Center ? 0.5f : 1;
}

/// The factor that shrinks `size` into `room`.
float FactorToFit(Vec2 size, Vec2 room) {
  // Never enlarges, and the floor of 1 avoids dividing by zero. A size of 200 by 50 in a room of
  // 100 by 50 gives 0.5.
  return std::min({1.0f, room.x / std::max(size.x, 1.0f), room.y / std::max(size.y, 1.0f)});
}

}  // namespace

Typesetter::Typesetter() : context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
  // Without hinting a text has the same proportions at every size.
  const CHandle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context.get(), options.get());
  pango_context_set_round_glyph_positions(context.get(), false);
  pango_context_set_language(context.get(), pango_language_from_string("en"));
}

Vec2 Typesetter::Measure(const TextBlock& text, std::optional<float> width) {
  if (text.runs.empty()) return {};
  SetText set = Shape(text);
  pango_layout_set_wrap(set.layout.get(), PANGO_WRAP_WORD_CHAR);
  // Measures at full size. Without a width, lines end only where the text itself breaks them.
  Break(set, text, width ? std::optional((*width + kSlack) / set.unit) : std::nullopt);
  return set.CanvasSize();
}

SetText Typesetter::Fit(const TextBlock& text, Vec2 room) {
  if (text.runs.empty()) return {};
  SetText set = Shape(text);
  // Adds the same slack as Measure, so that a measured size handed back as the room isn't missed
  // by a rounding error. The division turns canvas units into the text's own.
  room = (room + Vec2{kSlack, kSlack}) / set.unit;

  float factor = 1;
  if (text.wraps) {
    factor = WrapToFit(set, text, room, PANGO_WRAP_WORD);
    // Whole words have forced the text below 0.6 of its size, so words may now be split, which can
    // leave the letters larger.
    if (factor < kSmallestWithWholeWords) factor = WrapToFit(set, text, room, PANGO_WRAP_WORD_CHAR);
  } else {
    Break(set, text, std::nullopt);
    // Without wrapping, the line breaks don't depend on the factor, so one pass is enough.
    factor = FactorToFit(set.size, room);
  }
  set.unit *= factor;
  return set;
}

float Typesetter::WrapToFit(SetText& set, const TextBlock& text, Vec2 room, PangoWrapMode mode) {
  pango_layout_set_wrap(set.layout.get(), mode);
  const auto factorWhenWrappedFor = [&](float factor) {
    // Shrinking the letters is the same as widening the room: at a factor of 0.5, lines may be
    // twice as long.
    Break(set, text, room.x / factor);
    return FactorToFit(set.size, room);
  };

  // Lines broken for full size and then shrunk by this factor fit, which gives the search its
  // lower end.
  float fits = factorWhenWrappedFor(1);
  if (fits == 1) return 1;
  float tooLarge = 1;
  for (int step = 0; step < kFitSteps; ++step) {
    // Each step halves the span: from 0.4 to 1, six steps leave less than 0.01.
    const float middle = (fits + tooLarge) / 2;
    (factorWhenWrappedFor(middle) >= middle ? fits : tooLarge) = middle;
  }
  // The last step may have tried a factor that was too large, so the lines are broken again for
  // the one that fits.
  return factorWhenWrappedFor(fits);
}

SetText Typesetter::Shape(const TextBlock& text) {
  SetText set;
  set.layout.reset(pango_layout_new(context.get()));
  // The unit starts at 1, so sizes below that don't lower it. With styles of 50 and 25 it becomes
  // 0.5, and their ems are 100 and 50.
  for (const TextRun& run : text.runs) set.unit = std::max(set.unit, run.style.size);
  set.unit /= kReferenceEm;

  std::string characters;
  const CHandle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  for (std::size_t index = 0; index < text.runs.size(); ++index) {
    const TextRun& run = text.runs[index];
    const std::size_t start = characters.size();
    characters += TextOf(run);
    for (PangoAttribute* attribute : AttributesOf(run, run.style.size / set.unit, index)) {
      attribute->start_index = static_cast<guint>(start);
      attribute->end_index = static_cast<guint>(characters.size());
      // The list takes ownership of the attribute, so it isn't freed here.
      pango_attr_list_insert(attributes.get(), attribute);
    }
  }
  // Pango's text ends at a zero byte. A space is just as long, so the byte offsets still hold.
  std::ranges::replace(characters, '\0', ' ');
  pango_layout_set_text(set.layout.get(), characters.data(), static_cast<int>(characters.size()));
  pango_layout_set_attributes(set.layout.get(), attributes.get());
  return set;
}

void Typesetter::Break(SetText& set, const TextBlock& text, std::optional<float> width) {
  float outline = 0;
  for (const TextRun& run : text.runs) {
    outline = std::max(outline, run.style.outlineWidth * run.style.size / set.unit);
  }
  // The widest outline needs room at both ends of a line. A width of -1 turns wrapping off.
  pango_layout_set_width(set.layout.get(), width ? ToPango(std::max(1.0f, *width - 2 * outline)) : -1);

  set.pieces.clear();
  set.size = {};
  const float share = ShareBefore(text.horizontal);
  float gap = 0;
  for (GSList* lines = pango_layout_get_lines(set.layout.get()); lines; lines = lines->next) {
    const auto& line = *static_cast<PangoLayoutLine*>(lines->data);
    const std::size_t first = set.pieces.size();
    // A line without glyphs takes its height from the run at its position, so blank lines keep
    // their space.
    float em = line.runs ? 0 : RunAt(text, line.start_index).style.size / set.unit;
    float capHeight = 0;
    float x = outline;
    for (GSList* items = line.runs; items; items = items->next) {
      auto* item = static_cast<PangoGlyphItem*>(items->data);
      const TextRun& run = RunAt(text, item->item->offset);
      const float runEm = run.style.size / set.unit;
      if (run.monospace > 0 && !run.sprite) SpaceEvenly(*item->glyphs, ToPango(run.monospace * runEm));
      const float advance = FromPango(pango_glyph_string_get_width(item->glyphs));
      set.pieces.push_back({&run, item, runEm, CapHeight(run.style) * runEm, {x, 0}, advance});
      x += advance;
      em = std::max(em, runEm);
      capHeight = std::max(capHeight, set.pieces.back().capHeight);
    }

    const float lineWidth = x + outline;
    // Puts the capitals in the middle of the line: with an em of 100 and capitals of 70, the line
    // is 110 high, the baseline at 90 and the capitals' top at 20.
    const float baseline = set.size.y + gap + (kLineHeight * em + capHeight) / 2;
    for (auto& piece : std::span(set.pieces).subspan(first)) piece.pen += {-lineWidth * share, baseline};
    set.size = {std::max(set.size.x, lineWidth), set.size.y + gap + kLineHeight * em};
    // Added only when another line follows, so the last one leaves no gap below it.
    gap = kLineGap * em;
  }
  // Finishes the alignment, now that the widest line is known. Centred, a line of 60 under one of
  // 100 was moved left by 30 and now goes right by 50, so it starts at 20.
  for (SetText::Piece& piece : set.pieces) piece.pen.x += set.size.x * share;
}

float Typesetter::CapHeight(const TextStyle& style) {
  // The size isn't part of the key, because the result is in ems and hinting is off.
  const auto [entry, isNew] = capHeights.try_emplace({std::string(style.family), style.weight, style.italic});
  if (isNew) {
    const CHandle<PangoLayout, g_object_unref> layout(pango_layout_new(context.get()));
    pango_layout_set_font_description(layout.get(), Describe(style, kReferenceEm).get());
    pango_layout_set_text(layout.get(), "E", -1);
    PangoRectangle ink;
    pango_layout_get_extents(layout.get(), &ink, nullptr);
    // From the baseline up to the top of the E's ink, which is flat and so gives the plain height
    // of a capital.
    entry->second = FromPango(pango_layout_get_baseline(layout.get()) - ink.y) / kReferenceEm;
  }
  return entry->second;
}
