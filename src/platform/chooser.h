#pragma once

#include <string>
#include <vector>

#include "platform/pointer_target.h"
#include "platform/scene_object.h"

class ScrollArea;
class Text;

/// Shows one of several options, and opens a list of them all when tapped.
class Chooser : public PointerTarget {
 public:
  Text* caption = nullptr;
  /// Builds the open list, under the canvas: it holds a `ScrollArea`, and a `Button` on its top object that
  /// dismisses it.
  Template listTemplate;
  /// Builds one entry of the list: a `Button` with a `Text` below it.
  Template entryTemplate;

  /// Raised for a change by the player or by `SetValue`.
  Event<int> onValueChanged;
  /// Raised when the list has been filled; the area's content holds one child per option.
  Event<ScrollArea*> onOpened;

  const std::vector<std::string>& Options() const { return options; }
  void SetOptions(std::vector<std::string> texts);
  int Value() const { return value; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  bool TakesPresses() const override { return true; }

 private:
  void OnDisable() override { CloseList(); }
  void OnTap(const PointerEvent&) override;
  void CloseList();

  std::vector<std::string> options;
  int value = 0;
  Ref<SceneObject> list;
};
