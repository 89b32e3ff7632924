#pragma once

#include "platform/geometry.h"

/// Where an object lies in its parent. The anchors span a part of the parent's rectangle, in fractions from
/// its lower left corner; the object is that part grown by `sizeDelta`, its pivot moved by
/// `anchoredPosition`.
struct LayoutRect {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta;

  constexpr bool operator==(const LayoutRect&) const = default;

  constexpr Vec2 SizeIn(Vec2 parentSize) const { return parentSize * (anchorMax - anchorMin) + sizeDelta; }

  /// The rectangle in the object's own space.
  constexpr Rect RectOfSize(Vec2 size) const { return {-(size * pivot), size - size * pivot}; }

  /// The point of the parent that `anchoredPosition` counts from.
  constexpr Vec2 AnchorIn(const Rect& parent) const {
    return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
  }

  /// The lower left and upper right corners, measured from the corresponding anchors.
  constexpr Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  constexpr Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }

  constexpr LayoutRect WithOffsets(Vec2 min, Vec2 max) const {
    return {anchorMin, anchorMax, pivot, min + (max - min) * pivot, max - min};
  }

  /// The same rectangle, scaling and turning about another point.
  constexpr LayoutRect WithPivot(Vec2 point) const {
    return LayoutRect{anchorMin, anchorMax, point}.WithOffsets(OffsetMin(), OffsetMax());
  }
};

/// The usual placements. Each keeps its pivot in its middle, so that it scales and turns in place.
namespace At {

/// A box whose point `anchor` lies at `offset` from the same point of the parent.
constexpr LayoutRect Anchor(Vec2 anchor, Vec2 offset, Vec2 size) {
  return LayoutRect{anchor, anchor, anchor, offset, size}.WithPivot({0.5f, 0.5f});
}

// Offsets point right and up from whichever edge, so a margin at the right or the top is negative.
constexpr LayoutRect Center(Vec2 offset, Vec2 size) { return Anchor({0.5f, 0.5f}, offset, size); }
constexpr LayoutRect Left(Vec2 offset, Vec2 size) { return Anchor({0, 0.5f}, offset, size); }
constexpr LayoutRect Right(Vec2 offset, Vec2 size) { return Anchor({1, 0.5f}, offset, size); }
constexpr LayoutRect Top(Vec2 offset, Vec2 size) { return Anchor({0.5f, 1}, offset, size); }
constexpr LayoutRect Bottom(Vec2 offset, Vec2 size) { return Anchor({0.5f, 0}, offset, size); }
constexpr LayoutRect TopLeft(Vec2 offset, Vec2 size) { return Anchor({0, 1}, offset, size); }
constexpr LayoutRect TopRight(Vec2 offset, Vec2 size) { return Anchor({1, 1}, offset, size); }
constexpr LayoutRect BottomLeft(Vec2 offset, Vec2 size) { return Anchor({0, 0}, offset, size); }
constexpr LayoutRect BottomRight(Vec2 offset, Vec2 size) { return Anchor({1, 0}, offset, size); }

/// A centred box; also for the children of a layout group, which places them itself.
constexpr LayoutRect Size(float width, float height) { return Center({}, {width, height}); }

/// The part of the parent between two anchors, less a margin.
constexpr LayoutRect Span(Vec2 anchorMin, Vec2 anchorMax, Insets margin = {}) {
  return LayoutRect{anchorMin, anchorMax}.WithOffsets({margin.left, margin.bottom},
                                                      {-margin.right, -margin.top});
}
constexpr LayoutRect Fill(Insets margin = {}) { return Span({0, 0}, {1, 1}, margin); }

// Strips along one edge.
constexpr LayoutRect TopEdge(float height, Insets margin = {}) {
  return Span({0, 1}, {1, 1}, {margin.left, margin.top, margin.right, -margin.top - height});
}
constexpr LayoutRect BottomEdge(float height, Insets margin = {}) {
  return Span({0, 0}, {1, 0}, {margin.left, -margin.bottom - height, margin.right, margin.bottom});
}
constexpr LayoutRect LeftEdge(float width, Insets margin = {}) {
  return Span({0, 0}, {0, 1}, {margin.left, margin.top, -margin.left - width, margin.bottom});
}
constexpr LayoutRect RightEdge(float width, Insets margin = {}) {
  return Span({1, 0}, {1, 1}, {-margin.right - width, margin.top, margin.right, margin.bottom});
}

}  // namespace At
