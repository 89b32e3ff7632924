/*
 * Turns markup into a block of styled runs and measures it, both only when asked. Setters call
 * Invalidate, which makes the next Block parse again and the next PreferredSize measure again. The
 * block carries a hash of its content and look, renewed with each parse, and Paint hands it to the
 * painter.
 */
#include "platform/text.h"

#include <type_traits>

#include "platform/layout.h"
#include "platform/scene_object.h"
#include "platform/services.h"
#include "platform/utf8.h"

namespace {

/// FNV-1a.
class Hasher {
 public:
  template <class... Values>
  void Add(const Values&... values) {
    (AddOne(values), ...);
  }
  std::uint64_t Value() const { return hash; }

 private:
  template <class Value>
  void AddOne(const Value& value) {
    if constexpr (std::is_convertible_v<Value, std::string_view>) {
      AddBytes(value);
      // The length keeps "ab", "c" apart from "a", "bc", whose bytes alone would run together the
      // same.
      AddOne(value.size());
    } else {
      // Hashes the raw bytes, so a type passed here must have no padding and must not keep its
      // value behind a pointer.
      AddBytes({reinterpret_cast<const char*>(&value), sizeof value});
    }
  }
  void AddBytes(std::string_view bytes) {
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  }

  std::uint64_t hash = 0xcbf29ce484222325;
};

std::uint64_t HashOf(const TextBlock& block) {
  Hasher hasher;
  hasher.Add(block.horizontal, block.vertical, block.wraps);
  for (const TextRun& run : block.runs) {
    const TextStyle& style = run.style;
    hasher.Add(run.text, run.struckThrough, run.monospace, style.family, style.weight, style.italic,
               style.size, style.color, style.gradient, style.outline, style.outlineWidth, style.shadow,
               style.shadowDrop, style.letterSpacing);
    if (run.sprite) hasher.Add(run.sprite->name);
  }
  return hasher.Value();
}

/// Half an em a character.
Vec2 Estimate(const TextBlock& block, std::optional<float> width) {
  Vec2 line;
  for (const TextRun& run : block.runs) {
    line.x += run.style.size * (run.sprite ? 1 : static_cast<float>(Utf8::Length(run.text)) / 2);
    line.y = std::max(line.y, run.style.size);
  }
  if (!width || *width <= 0 || line.x <= *width) return line;
  // Ten letters of size 32 make a line of 160; in a width of 100 they take two lines, so the
  // result is 100 by 64.
  return {*width, line.y * std::ceil(line.x / *width)};
}

}  // namespace

Text::Text(const TextStyle& style, std::string markup) : markup(std::move(markup)), style(style) {
  color = style.color;
}

void Text::SetText(std::string value) {
  if (value == markup) return;
  markup = std::move(value);
  Invalidate();
}

void Text::SetStyle(const TextStyle& value) {
  style = value;
  color = value.color;
  Invalidate();
}

Text& Text::Align(HorizontalAlign horizontal, VerticalAlign vertical) {
  block.horizontal = horizontal;
  block.vertical = vertical;
  Invalidate();
  return *this;
}

Text& Text::Wrap() {
  block.wraps = true;
  Invalidate();
  return *this;
}

void Text::Invalidate() {
  parsedColor.reset();
  // Without a measurement no size has been handed out since the last change, so the layout need
  // not hear of this one.
  if (std::exchange(measurement, std::nullopt)) LayoutRule::Invalidate();
}

const TextBlock& Text::Block() const {
  const Color opaque = color.WithAlpha(1);  // a fade only tints, and needs no new raster
  // Comparing here also catches a `color` that was assigned directly, without a setter.
  if (parsedColor != opaque) {
    parsedColor = opaque;
    block.runs = RichText::Parse(markup, style.Colored(opaque, style.gradient));
    block.hash = HashOf(block);
  }
  return block;
}

float Text::PreferredSize(Axis axis) const {
  std::optional<float> width;
  // The height of a wrapping text depends on the object's width, so that width must be settled
  // first; a new one makes the kept measurement stale.
  if (axis == Axis::Y && block.wraps) width = Object().Size().x;
  if (!measurement || measurement->width != width) {
    TextMeasurer* measurer = Services::Find<TextMeasurer>();
    measurement = {width, measurer ? measurer->Measure(Block(), width) : Estimate(Block(), width)};
  }
  return measurement->size[axis];
}

void Text::Paint(Painter& painter, Placement placement) const {
  // The call also brings `block` up to date for the drawing below.
  if (Block().runs.empty()) return;
  // The runs were parsed opaque, so the fade has to come in through the tint.
  placement.tint.a *= color.a;
  painter.DrawText(block, placement);
}
