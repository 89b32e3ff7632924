#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"

/// A component that sizes its object or places its children. The rules run once a frame, after the updates,
/// if anything has changed: widths first and then heights, so that wrapped text gets the height it needs.
class LayoutRule : public Component {
 public:
  /// Applies the rules under `root` at once, for code that must read the result in this frame.
  static void RebuildNow(const SceneObject& root);

  /// Asks for a rebuild. Objects and texts do so themselves; call it after changing a live rule's fields.
  static void Invalidate() { invalid = true; }

 private:
  friend class Engine;

  /// Runs for children before their parents.
  virtual void Fit(Axis) {}
  /// Runs for parents before their children.
  virtual void Arrange(Axis) {}

  void OnEnable() override;
  void OnDisable() override;
  static void RebuildIfInvalid();

  static inline bool invalid = false;
};

/// Places the active children of its object.
class LayoutGroup : public LayoutRule {
 public:
  Insets padding;
  /// Where the children lie when there is room to spare: (0, 1) is the upper left corner.
  Vec2 alignment{0.5f, 0.5f};

  /// The size that holds the children and the padding.
  float PreferredSize(Axis axis) const;

 protected:
  std::vector<SceneObject*> Members() const;
  /// The size inside the padding.
  float Room(Axis axis) const;
  /// How far from the left or top edge content of that size begins.
  float Start(Axis axis, float contentSize) const;
  /// Puts a child's left or top edge at `start` from its parent's.
  static void Place(SceneObject& child, Axis axis, float start, float size);

 private:
  virtual float ContentSize(Axis axis) const = 0;
};

/// A row from left to right or a column from top to bottom. Children keep their sizes unless told otherwise.
class LinearLayout : public LayoutGroup {
 public:
  explicit LinearLayout(Axis direction, float spacing = 0) : direction(direction), spacing(spacing) {}

  Axis direction;
  float spacing;
  bool sharesLength = false;     ///< The children divide the length equally.
  bool stretchesAcross = false;  ///< The children of a row fill its height; those of a column, its width.

 private:
  float ContentSize(Axis axis) const override;
  void Arrange(Axis axis) override;
};

/// Equal cells, row by row from the upper left.
class GridLayout : public LayoutGroup {
 public:
  GridLayout(int columns, Vec2 cellSize, Vec2 spacing = {})
      : columns(columns), cellSize(cellSize), spacing(spacing) {}

  int columns;
  Vec2 cellSize;
  Vec2 spacing;

 private:
  float ContentSize(Axis axis) const override;
  void Arrange(Axis axis) override;
};

/// Sizes its object, along one axis and about its pivot, to its layout group or its text.
class SizeFitter : public LayoutRule {
 public:
  explicit SizeFitter(Axis axis) : fittedAxis(axis) {}

 private:
  void Fit(Axis axis) override;

  Axis fittedAxis;
};

/// Scales an object of a fixed size to the largest that fits in its parent, up to `maxScale`.
class ScaleToFit : public LayoutRule {
 public:
  explicit ScaleToFit(float maxScale = 1) : maxScale(maxScale) {}

 private:
  void Arrange(Axis axis) override;

  float maxScale;
};
