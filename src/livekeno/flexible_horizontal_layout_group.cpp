/*
 * Sizes the holder for its active children and, unless only the holder is wanted, places them in a
 * row from the left.
 */
#include "livekeno/flexible_horizontal_layout_group.h"

#include "foundation/layout_rect_extensions.h"

void FlexibleHorizontalLayoutGroup::AlignHorizontal(bool onlyHolder) {
  const std::vector<SceneObject*>& children = GetChildren();
  childrenCounter = static_cast<int>(std::ranges::count_if(children, &SceneObject::ActiveSelf));
  CalculateAndSetWidth();
  if (onlyHolder) return;
  // Goes by position in the child list, so the active children have to come before the inactive
  // ones.
  for (int i = 0; i < childrenCounter; ++i) {
    children[i]->SetAnchoredPosition(GetRegularTicketPosition(i));
    children[i]->rotation = 0;
  }
}

const std::vector<SceneObject*>& FlexibleHorizontalLayoutGroup::GetChildren() const {
  return Object().Children();
}

void FlexibleHorizontalLayoutGroup::CalculateAndSetWidth() {
  LayoutRectExtensions::SetWidth(Object(), GetExpectedWidth());
}

float FlexibleHorizontalLayoutGroup::GetExpectedWidth() const {
  const auto count = static_cast<float>(childrenCounter);
  // Three tickets take three widths but only two gaps.
  return left + right + ticketWidth * count + spacing * (count - 1);
}

// Gives the ticket's centre: with left 10, width 100 and spacing 5, index 1 lies at 10 + 105 + 50
// = 165.
Vec2 FlexibleHorizontalLayoutGroup::GetRegularTicketPosition(int index) const {
  return {left + static_cast<float>(index) * (spacing + ticketWidth) + ticketWidth / 2, kTicketY};
}
