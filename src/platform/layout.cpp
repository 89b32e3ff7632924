/*
 * Computes sizes and places for the enabled layout rules under a root. Each axis takes two passes:
 * fitting goes from the deepest objects up, since a parent's size depends on its children, and
 * arranging goes from the top down, since a child's place depends on its parent's size. Groups
 * measure their content without the padding, then turn starts and sizes into anchored rectangles.
 * The fields of the children's layouts carry the results from one pass to the next.
 */
#include "platform/layout.h"

#include <algorithm>

#include "platform/scene_manager.h"
#include "platform/text.h"

namespace {

// Holds the enabled rules in the order of enabling, which the stable sort keeps among rules of
// equal depth.
std::vector<LayoutRule*> liveRules;

int DepthOf(const SceneObject& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

/// The length of `count` items with a gap between each two.
float Run(std::size_t count, float itemsLength, float gap) {
  // Three items of 90 in total with a gap of 10 take 110. Zero is apart because the unsigned
  // `count - 1` would wrap around.
  return count == 0 ? 0 : itemsLength + gap * static_cast<float>(count - 1);
}

}  // namespace

void LayoutRule::OnEnable() {
  liveRules.push_back(this);
  Invalidate();
}

void LayoutRule::OnDisable() { std::erase(liveRules, this); }

void LayoutRule::RebuildNow(const SceneObject& root) {
  std::vector<std::pair<int, LayoutRule*>> parentsFirst;
  for (LayoutRule* rule : liveRules) {
    if (rule->Object().IsWithin(root)) parentsFirst.emplace_back(DepthOf(rule->Object()), rule);
  }
  std::ranges::stable_sort(parentsFirst, {}, [](const auto& entry) { return entry.first; });

  // Widths are finished for the whole tree before any height is fitted, because the height of
  // wrapped text depends on its width.
  for (const Axis axis : {Axis::X, Axis::Y}) {
    for (auto entry = parentsFirst.rbegin(); entry != parentsFirst.rend(); ++entry) entry->second->Fit(axis);
    for (const auto& [depth, rule] : parentsFirst) rule->Arrange(axis);
  }
}

void LayoutRule::RebuildIfInvalid() {
  if (!invalid) return;
  RebuildNow(SceneManager::World());
  // Cleared after the rebuild, because the sizes and places that the rules set ask for a rebuild
  // themselves and would otherwise cause one every frame.
  invalid = false;
}

float LayoutGroup::PreferredSize(Axis axis) const { return ContentSize(axis) + padding.Total()[axis]; }

std::vector<SceneObject*> LayoutGroup::Members() const {
  std::vector<SceneObject*> members = Object().Children();
  std::erase_if(members,
                [](const SceneObject* child) { return !child->ActiveSelf() || child->ignoresLayout; });
  return members;
}

float LayoutGroup::Room(Axis axis) const { return Object().Size()[axis] - padding.Total()[axis]; }

float LayoutGroup::Start(Axis axis, float contentSize) const {
  const float spare = Room(axis) - contentSize;
  // With a padding of 10, a room of 100 and content of 60, an alignment of 0.5 starts at 10 + 40 *
  // 0.5 = 30. Vertical alignment counts from the bottom but the start from the top, hence the `1 -
  // alignment.y`. Content larger than the room makes the spare negative and sticks out according
  // to the alignment.
  return axis == Axis::X ? padding.left + spare * alignment.x : padding.top + spare * (1 - alignment.y);
}

void LayoutGroup::Place(SceneObject& child, Axis axis, float start, float size) {
  LayoutRect place = child.Layout();
  // Both anchors go to the left or top edge, so the size no longer depends on the parent and
  // `sizeDelta` is the whole size.
  place.anchorMin[axis] = place.anchorMax[axis] = axis == Axis::X ? 0 : 1;
  place.sizeDelta[axis] = size;
  // Upwards is positive, so a start of 10 and a size of 30 with the pivot in the middle give -10 -
  // 30 + 15 = -25 vertically.
  place.anchoredPosition[axis] = (axis == Axis::X ? start : -start - size) + size * place.pivot[axis];
  child.SetLayout(place);
}

float LinearLayout::ContentSize(Axis axis) const {
  const std::vector<SceneObject*> members = Members();
  float sum = 0;
  float largest = 0;
  for (const SceneObject* member : members) {
    sum += member->Size()[axis];
    largest = std::max(largest, member->Size()[axis]);
  }
  return axis == direction ? Run(members.size(), sum, spacing) : largest;
}

void LinearLayout::Arrange(Axis axis) {
  const std::vector<SceneObject*> members = Members();
  if (axis != direction) {
    for (SceneObject* member : members) {
      const float size = stretchesAcross ? Room(axis) : member->Size()[axis];
      Place(*member, axis, Start(axis, size), size);
    }
    return;
  }

  // When the children share the length they fill the room, so nothing is spare and the alignment
  // has no effect.
  float start = Start(axis, sharesLength ? Room(axis) : ContentSize(axis));
  for (SceneObject* member : members) {
    const float size =
        sharesLength ? (Room(axis) - Run(members.size(), 0, spacing)) / static_cast<float>(members.size())
                     : member->Size()[axis];
    Place(*member, axis, start, size);
    start += size + spacing;
  }
}

float GridLayout::ContentSize(Axis axis) const {
  const std::size_t members = Members().size();
  const std::size_t count =
      axis == Axis::X ? std::min<std::size_t>(members, columns) : (members + columns - 1) / columns;
  return Run(count, static_cast<float>(count) * cellSize[axis], spacing[axis]);
}

void GridLayout::Arrange(Axis axis) {
  const float start = Start(axis, ContentSize(axis));
  int index = 0;
  for (SceneObject* member : Members()) {
    const int line = axis == Axis::X ? index % columns : index / columns;
    Place(*member, axis, start + static_cast<float>(line) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    ++index;
  }
}

void SizeFitter::Fit(Axis axis) {
  if (axis != fittedAxis) return;
  // A layout group takes precedence over a text on the same object.
  if (const auto* group = Object().Get<LayoutGroup>()) {
    Object().SetSize(axis, group->PreferredSize(axis));
  } else if (const auto* text = Object().Get<Text>()) {
    Object().SetSize(axis, text->PreferredSize(axis));
  }
}

void ScaleToFit::Arrange(Axis) {
  const Vec2 size = Object().Size();
  const Vec2 room = Object().Parent()->Size();
  // An object of 400 by 200 in a parent of 200 by 200 gets min(0.5, 1, maxScale). An empty size is
  // left alone, as it would divide by zero. This runs for both axes, and the second run sees the
  // final heights.
  if (size.x > 0 && size.y > 0) Object().SetScale(std::min({room.x / size.x, room.y / size.y, maxScale}));
}
