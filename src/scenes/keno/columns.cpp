/*
 * Lays out three columns around a middle one of the board's width, inside a centred frame that
 * shrinks with its parent.
 */
#include "scenes/keno/columns.h"

#include "platform/layout.h"
#include "scenes/theme.h"

namespace {

constexpr float kWidest = 2080;
constexpr float kGutter = 16;

class WidthLimit : public LayoutRule {
  void Arrange(Axis axis) override {
    if (axis != Axis::X) return;
    // Takes the parent's width less a gap on each side, but never more than `kWidest`.
    Object().SetSize(axis, std::min(kWidest, Object().Parent()->Size().x - 2 * Theme::kGap));
  }
};

}  // namespace

Columns AddColumns(SceneObject& parent, float height) {
  // 574 + 16 = 590 from the middle, which leaves each outer column at most 1040 - 590 = 450.
  constexpr float kFromMiddle = kBoardSize.x / 2 + kGutter;
  SceneObject& frame = parent.AddChild("Columns", At::Size(kWidest, height));
  frame.Add<WidthLimit>();
  return {frame.AddChild("Left", At::Span({0, 0}, {0.5f, 1}, {.right = kFromMiddle})),
          frame.AddChild("Middle", At::Size(kBoardSize.x, height)),
          frame.AddChild("Right", At::Span({0.5f, 0}, {1, 1}, {.left = kFromMiddle}))};
}
