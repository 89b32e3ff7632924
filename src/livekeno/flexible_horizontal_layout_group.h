#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"

/// Lays its object's children out as a row of tickets, when told to, and sizes the object to hold them.
/// Positions count from the object's upper left corner, so that is where the children must be anchored.
class FlexibleHorizontalLayoutGroup : public Component {
 public:
  static constexpr float kTicketY = -194.5f;

  float left = 0;
  float right = 0;
  float spacing = 0;
  float ticketWidth = 0;

  /// Counts the active children and, unless `onlyHolder`, places as many from the first on.
  void AlignHorizontal(bool onlyHolder);
  const std::vector<SceneObject*>& GetChildren() const;
  void CalculateAndSetWidth();

  /// For the children that the last alignment counted.
  float GetExpectedWidth() const;
  Vec2 GetRegularTicketPosition(int index) const;
  float GetContentHolderXStartPos() const { return GetExpectedWidth() / 2 - (left + right + ticketWidth); }

 private:
  int childrenCounter = 0;
};
