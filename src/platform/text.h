#pragma once

#include <optional>
#include <string>

#include "platform/graphic.h"
#include "platform/painter.h"

/// Shows rich text (see `RichText`), shrunk if need be to fit its rectangle.
class Text : public Graphic {
 public:
  explicit Text(const TextStyle& style, std::string markup = {});

  const std::string& GetText() const { return markup; }
  void SetText(std::string value);

  const TextStyle& Style() const { return style; }
  /// Also sets `color` to the style's.
  void SetStyle(const TextStyle& value);
  Text& Align(HorizontalAlign horizontal, VerticalAlign vertical = VerticalAlign::Middle);
  Text& Wrap();

  /// The room that it needs unshrunk; a wrapping text's height is for its present width.
  float PreferredSize(Axis axis) const;

  void Paint(Painter& painter, Placement placement) const override;

 private:
  const TextBlock& Block() const;
  void Invalidate();

  struct Measurement {
    std::optional<float> width;
    Vec2 size;
  };

  std::string markup;
  TextStyle style;

  // Parsed and measured only on demand, since most texts change more often than they are painted in a test.
  mutable TextBlock block;
  mutable std::optional<Color> parsedColor;
  mutable std::optional<Measurement> measurement;
};
