#pragma once

#include "platform/geometry.h"

class SceneObject;
class ScrollArea;

/// Brings an element of a scroll area's content into view.
namespace ScrollViewExtension {

/// The box around `source`, in the space of `target`.
Rect TransformBoundsTo(const SceneObject& source, const SceneObject& target);
/// A distance as a part of the whole way that the content can scroll; 0 when it can't.
float NormalizeScrollDistance(const ScrollArea& scrollRect, Axis axis, float distance);

/// The position that centres the element, even if that lies beyond an end.
float GetHorizontalScrollPositionForElement(const ScrollArea& scrollRect, const SceneObject& target);
void ScrollElementToCenterHorizontally(ScrollArea& scrollRect, const SceneObject& target,
                                       bool allowOvershoot);
void ScrollElementToCenterVertically(ScrollArea& scrollRect, const SceneObject& target);
void ScrollElementToTopOfView(ScrollArea& scrollRect, const SceneObject& target);
int GetElementIndexClosestToHorizontalCenter(const ScrollArea& scrollRect);

}  // namespace ScrollViewExtension
