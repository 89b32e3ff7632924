/*
 * Scrolls by measuring how far an element lies from where it should be, in the scroll area's own
 * space, and turning that distance into a change of the normalized position. Both axes share this
 * path: bounds, offset, normalized distance, new position. Vertical scrolling is clamped to 0..1,
 * while horizontal callers may ask for the raw value.
 */
#include "foundation/scroll_view_extension.h"

#include <algorithm>

#include "platform/scene_object.h"
#include "platform/scroll_area.h"

namespace ScrollViewExtension {
namespace {

Vec2 OffsetFromCenter(const ScrollArea& area, const SceneObject& element) {
  return TransformBoundsTo(element, area.Object()).Center() - area.Object().LocalRect().Center();
}

// Not clamped, so the result can fall below 0 or above 1; callers that need a reachable position
// clamp it.
float PositionAfter(const ScrollArea& area, Axis axis, float distance) {
  return area.NormalizedPosition()[axis] + NormalizeScrollDistance(area, axis, distance);
}

void ScrollVerticallyBy(ScrollArea& area, float distance) {
  area.SetNormalizedPosition(Axis::Y, std::clamp(PositionAfter(area, Axis::Y, distance), 0.0f, 1.0f));
}

}  // namespace

Rect TransformBoundsTo(const SceneObject& source, const SceneObject& target) {
  // Read from right to left: the source's space to the world, then the world to the target's
  // space.
  return (target.LocalToWorld().Inverse() * source.LocalToWorld()).MapBounds(source.LocalRect());
}

float NormalizeScrollDistance(const ScrollArea& scrollRect, Axis axis, float distance) {
  // Only the part of the content that doesn't fit can scroll. Content 1000 wide in a view of 400
  // hides 600, so a distance of 150 becomes 0.25. Content that fits gives 0, which also avoids a
  // division by zero.
  const float hidden = (scrollRect.content->Size() - scrollRect.Object().Size())[axis];
  return hidden > 0 ? distance / hidden : 0;
}

float GetHorizontalScrollPositionForElement(const ScrollArea& scrollRect, const SceneObject& target) {
  return PositionAfter(scrollRect, Axis::X, OffsetFromCenter(scrollRect, target).x);
}

void ScrollElementToCenterHorizontally(ScrollArea& scrollRect, const SceneObject& target,
                                       bool allowOvershoot) {
  const float position = GetHorizontalScrollPositionForElement(scrollRect, target);
  scrollRect.SetNormalizedPosition(Axis::X, allowOvershoot ? position : std::clamp(position, 0.0f, 1.0f));
}

void ScrollElementToCenterVertically(ScrollArea& scrollRect, const SceneObject& target) {
  ScrollVerticallyBy(scrollRect, OffsetFromCenter(scrollRect, target).y);
}

void ScrollElementToTopOfView(ScrollArea& scrollRect, const SceneObject& target) {
  const SceneObject& view = scrollRect.Object();
  // Aligns the upper edges: an element whose top is at 300 in a view whose top is at 200 scrolls
  // by 100.
  ScrollVerticallyBy(scrollRect, TransformBoundsTo(target, view).max.y - view.LocalRect().max.y);
}

int GetElementIndexClosestToHorizontalCenter(const ScrollArea& scrollRect) {
  const auto& elements = scrollRect.content->Children();
  const auto closest = std::ranges::min_element(elements, {}, [&](const SceneObject* element) {
    return OffsetFromCenter(scrollRect, *element).SquaredLength();
  });
  // Ties go to the earliest child, and content without children gives 0 as well.
  return static_cast<int>(closest - elements.begin());
}

}  // namespace ScrollViewExtension
