#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/color.h"
#include "platform/picture.h"
#include "platform/rich_text.h"

/// A rounded rectangle and its trimmings, from the back to the front. A clear colour leaves a layer out.
/// Lengths are in canvas units.
struct PanelStyle {
  float radius = 0;  ///< Limited to half the shorter side, so a large one makes a pill.
  Color shadow;      ///< A soft halo, outside the shape only: a shadow when dark, a glow when bright.
  float shadowBlur = 0;
  float shadowDrop = 0;
  Color lip;  ///< The side of a raised face: the same shape, showing `lipHeight` below the rectangle.
  float lipHeight = 0;
  Color top;  ///< The face fades from `top` to `bottom`.
  Color bottom;
  float gloss = 0;  ///< The opacity of a white sheen that fades out over the face's upper half.
  Color rimTop;     ///< A line along the inside of the edge.
  Color rimBottom;
  float rimWidth = 0;

  constexpr bool operator==(const PanelStyle&) const = default;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// A parsed text and how it fills a rectangle. It shrinks as a whole until it fits, and is never cut off.
/// Vertically it is aligned by its capitals, so that a line sits visibly in the middle in any font.
struct TextBlock {
  std::vector<TextRun> runs;
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  bool wraps = false;
  std::uint64_t hash = 0;  ///< Of all the above: the key of the host's caches.
};

/// Where and how something is drawn.
struct Placement {
  Transform toScreen;       ///< From the object's space to pixels, y up.
  Rect rect;                ///< In the object's space.
  Rect clip;                ///< In pixels.
  float pixelsPerUnit = 1;  ///< The canvas's scale alone: steady while the object's own scale is animated.
  Color tint = Color::White();
  bool additive = false;
};

/// Draws a frame, back to front. Implemented by the host.
class Painter {
 public:
  virtual ~Painter() = default;

  /// Stretches the picture over the rectangle.
  virtual void DrawPicture(const Picture& picture, const Placement& placement) = 0;
  virtual void DrawPanel(const PanelStyle& style, const Placement& placement) = 0;
  virtual void DrawText(const TextBlock& text, const Placement& placement) = 0;
};

/// Tells layout how much room a text needs. A service; without one, sizes are estimated.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;

  /// The smallest rectangle that holds the text unshrunk, in canvas units, wrapped at `width` if given.
  virtual Vec2 Measure(const TextBlock& text, std::optional<float> width) = 0;
};
