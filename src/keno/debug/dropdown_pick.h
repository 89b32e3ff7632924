#pragma once

#include <span>
#include <vector>

#include "platform/color.h"
#include "platform/component.h"

class Chooser;
class ScrollArea;

/// Makes a chooser one of the board's numbers, and colours each by whether it is a pick.
class DropdownPick : public Component {
 public:
  static constexpr Color kNotPicked = Color::Hex(0x00ff7b);
  static constexpr Color kPicked = Color::Hex(0xff00ab);

  DropdownPick(Chooser& dropdown, int number);

  static std::vector<int> NumbersOf(std::span<DropdownPick* const> dropdowns);
  int Number() const;
  void SetNumber(int number);

 private:
  void OnEnable() override;
  void ColorCaption();
  void OnListOpened(ScrollArea* list);
  void SetDropdownContentPosition(ScrollArea& list) const;

  Chooser& dropdown;
};
